#pragma once
// The localisation service: the language table, the loaded text table, the language choice and
// lookups by text id. Static members only; main thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/localization/LocalizationTable.h"
#include "core/localization/ZeltaLanguages.h"

class Localizator {
public:
    Localizator() = delete;

    // One record of a text resource.
    struct LocalizationData {
        int32_t id = 0;
        std::string value;
    };
    // A text resource: {"localizationEntries": [{"id": 1, "value": "..."}, ...]}. No list when the
    // document has none.
    struct LocalizationDataArray {
        std::optional<std::vector<LocalizationData>> localizationEntries;
        // Every record in list order, a later record replacing an earlier one of the same id.
        LocalizationTable ToDictionary() const;
    };

    struct LanguageEntry {
        ZeltaLanguages language;
        std::string_view resource;    // packaged resource path
        std::string_view deviceCode;  // ISO 639-2 code of the device UI language that selects it
    };
    static constexpr int kLanguageCount = 28;
    static constexpr int kArabic = 14;
    static constexpr int kHebrew = 26;
    static constexpr std::string_view kEnglishResource = "Localization/00English";
    static const std::array<LanguageEntry, kLanguageCount>& Languages();

    static inline LocalizationTable localizationData;
    static inline std::unordered_map<std::string, int> langData;
    static inline bool dictionaryCreated = false;
    static inline bool isLoaded = false;
    static inline int languageIndex = 0;

    // Chooses the language (the stored Language, else the device's), stores it back, and loads its
    // resource. Synchronous.
    static void InitializeLocalizator();
    // The stored text of `id`, in logical order, or `defaultStr` (with an error log) when the table
    // lacks it. Texts are composed and saved in logical order; only the screen turns them around.
    static std::string Localize(int id, std::string_view defaultStr);
    // A whole composed text as a left-to-right renderer draws it in the stored language: in Arabic
    // and Hebrew put into visual order once (numbers, tags and Latin words keep their own order,
    // Arabic letters joined); any other language, and a text without right-to-left letters, as is.
    static std::string DisplayForm(std::string_view text);
    // The first id, in table order, whose stored text equals `value`; -1 with a warning when none.
    static int GetKeyByValue(std::string_view value);
    static int GetSystemLanguageIndex();
    static void FindPhoneLanguage();
    static void CreateDictionary();

    // A resource's text in the resource format; nothing when it is not valid JSON or a field has
    // the wrong type.
    static std::optional<LocalizationDataArray> Parse(std::string_view json);

    // Back to the state before the first load. Test fixtures only.
    static void ResetForTesting();

};
