/*
 * Picks the language, loads its text resource into one static table and answers lookups from it.
 * InitializeLocalizator drives the load: FindPhoneLanguage supplies a fallback for the stored
 * choice, Languages gives the resource, Parse reads it and ToDictionary builds the table. Localize
 * and GetKeyByValue depend on that table, so a load has to come first, while DisplayForm looks
 * only at the stored language. A failed load is logged and leaves the previous table in place,
 * except for id 0.
 */
#include "core/localization/Localizator.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/ArabicShaper.h"
#include "persistence/DataModel.h"

namespace {

int StoredLanguage() { return ZeltaSDK::DataModel::Language().Value(); }

}  // namespace

// A row's position is the language index that gets stored and that the selector shows, so moving a
// row changes the meaning of stored choices. kArabic (14) and kHebrew (26) rely on these positions
// too.
const std::array<Localizator::LanguageEntry, Localizator::kLanguageCount>& Localizator::Languages() {
    // Korean, Japanese and Russian load the resources numbered 06, 07 and 05: the numbers in the
    // names are not the indices for these three. Indonesian is selected by "jav".
    static const std::array<LanguageEntry, kLanguageCount> table{{
        {ZeltaLanguages::English, "Localization/00English", "eng"},
        {ZeltaLanguages::Turkish, "Localization/01Turkish", "tur"},
        {ZeltaLanguages::French, "Localization/02French", "fra"},
        {ZeltaLanguages::Spanish, "Localization/03Spanish", "spa"},
        {ZeltaLanguages::Portuguese, "Localization/04Portuguese", "por"},
        {ZeltaLanguages::Korean, "Localization/06Korean", "kor"},
        {ZeltaLanguages::Japanese, "Localization/07Japanese", "jpn"},
        {ZeltaLanguages::Russian, "Localization/05Russian", "rus"},
        {ZeltaLanguages::German, "Localization/08German", "deu"},
        {ZeltaLanguages::Italian, "Localization/09Italian", "ita"},
        {ZeltaLanguages::Polish, "Localization/10Polish", "pol"},
        {ZeltaLanguages::Dutch, "Localization/11Dutch", "nld"},
        {ZeltaLanguages::Hungarian, "Localization/12Hungarian", "hun"},
        {ZeltaLanguages::Czech, "Localization/13Czech", "ces"},
        {ZeltaLanguages::Arabic, "Localization/14Arabic", "ara"},
        {ZeltaLanguages::Romanian, "Localization/15Romanian", "ron"},
        {ZeltaLanguages::Vietnamese, "Localization/16Vietnamese", "vie"},
        {ZeltaLanguages::Swedish, "Localization/17Swedish", "swe"},
        {ZeltaLanguages::Indonesian, "Localization/18Indonesia", "jav"},
        {ZeltaLanguages::Ukrainian, "Localization/19Ukrainian", "ukr"},
        {ZeltaLanguages::Thai, "Localization/20Thai", "tha"},
        {ZeltaLanguages::Indian, "Localization/21Indian", "hin"},
        {ZeltaLanguages::Kazakh, "Localization/22Kazakh", "kaz"},
        {ZeltaLanguages::Filipino, "Localization/23Filipino", "fil"},
        {ZeltaLanguages::Malaysian, "Localization/24Malaysian", "msa"},
        {ZeltaLanguages::Uzbek, "Localization/25Uzbek", "uzb"},
        {ZeltaLanguages::Hebrew, "Localization/26Hebrew", "heb"},
        {ZeltaLanguages::Azerice, "Localization/27Azerice", "aze"},
    }};
    return table;
}

LocalizationTable Localizator::LocalizationDataArray::ToDictionary() const {
    LocalizationTable table;
    if (!localizationEntries) return table;
    for (const auto& record : *localizationEntries) table.Set(record.id, record.value);
    return table;
}

// Tells two cases apart: nothing for broken input, and a result without a list when the document
// simply has none. One field of the wrong type rejects the whole document, not just its record.
std::optional<Localizator::LocalizationDataArray> Localizator::Parse(std::string_view json) {
    // The last argument turns parse exceptions off; bad JSON comes back as a discarded value
    // instead.
    const auto doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    LocalizationDataArray result;
    if (!doc.is_object()) return result;
    const auto list = doc.find("localizationEntries");
    if (list == doc.end() || list->is_null()) return result;
    if (!list->is_array()) return std::nullopt;
    std::vector<LocalizationData> records;
    records.reserve(list->size());
    for (const auto& item : *list) {
        if (!item.is_object()) return std::nullopt;
        // A missing id stays 0, and a missing or null value stays the empty text. A null id is
        // refused, as it is no integer.
        LocalizationData record;
        if (auto id = item.find("id"); id != item.end()) {
            if (!id->is_number_integer()) return std::nullopt;
            const auto v = id->get<int64_t>();
            // Large unsigned ids are tested before the signed range, because they can wrap when
            // read as int64_t: 18446744073709551615 would turn into -1 and pass the next test.
            if (id->is_number_unsigned() && id->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return std::nullopt;
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
            record.id = static_cast<int32_t>(v);
        }
        if (auto value = item.find("value"); value != item.end() && !value->is_null()) {
            if (!value->is_string()) return std::nullopt;
            record.value = value->get<std::string>();
        }
        records.push_back(std::move(record));
    }
    result.localizationEntries = std::move(records);
    return result;
}

void Localizator::InitializeLocalizator() {
    isLoaded = false;
    FindPhoneLanguage();
    const int stored = StoredLanguage();
    // A stored 3 wins over any device language; with -1 stored, a device reporting "deu" gives 8.
    const int index = stored != -1 ? stored : languageIndex;
    // Stays in force for an index outside the table: English is loaded, and the stored value is
    // left as it is.
    std::string_view resource = kEnglishResource;
    if (index >= 0 && index < kLanguageCount) {
        // Storing the index makes a language taken from the device the stored choice for later
        // loads.
        ZeltaSDK::DataModel::Language().SetValue(index);
        resource = Languages()[index].resource;
    }

    // Id 0 is the first record's text, whatever that record's id; the empty text when there is no
    // record to take it from.
    std::string firstText;
    const auto asset = engine::Resources::Load(resource);
    if (!asset) {
        engine::Debug::LogError("Localization file not found.");
    } else {
        const auto parsed = Parse(asset->text);
        if (!parsed || !parsed->localizationEntries) {
            engine::Debug::LogError("Failed to parse JSON data.");
        } else {
            // Replaces the whole table, so an id the new language lacks does not keep its text
            // from the previous one.
            localizationData = parsed->ToDictionary();
            if (!parsed->localizationEntries->empty()) firstText = parsed->localizationEntries->front().value;
        }
    }
    // Also runs after a failed load, and overrides a record that itself has id 0. With a first
    // record of id 7 and text "Hi", ids 0 and 7 both give "Hi"; a newly added 0 goes to the end of
    // the table, so GetKeyByValue("Hi") still finds 7.
    localizationData.Set(0, std::move(firstText));
    // Set even when the load failed, since ForceChangeLocalizationCor waits for this flag.
    isLoaded = true;
}

std::string Localizator::Localize(int id, std::string_view defaultStr) {
    // Only a missing id leads to the default; an id whose text is empty returns that empty text.
    const std::string* text = localizationData.Find(id);
    if (!text) {
        engine::Debug::LogError("Localization key not found: " + std::to_string(id));
        return std::string(defaultStr);
    }
    return *text;
}

std::string Localizator::DisplayForm(std::string_view text) {
    const int language = StoredLanguage();
    // Hebrew goes through the same bidirectional reordering as Arabic (which has no joining to do
    // there): mirroring piece by piece would turn the digits of a number around as well.
    if (language == kArabic || language == kHebrew) return engine::ArabicShaper::Shape(text);
    return std::string(text);
}

int Localizator::GetKeyByValue(std::string_view value) {
    // Compares with the texts in logical order, so text already reordered by DisplayForm may not
    // be found.
    for (const auto& [id, text] : localizationData.Entries())
        if (text == value) return id;
    engine::Debug::LogWarning("Localization value not found: " + std::string(value));
    return -1;
}

int Localizator::GetSystemLanguageIndex() {
    FindPhoneLanguage();
    return languageIndex;
}

void Localizator::FindPhoneLanguage() {
    CreateDictionary();
    // Reset first, so an unknown device language ends at English and not at an earlier result.
    languageIndex = 0;
    if (auto it = langData.find(engine::Device::Facts().language); it != langData.end()) languageIndex = it->second;
}

void Localizator::CreateDictionary() {
    if (dictionaryCreated) return;
    for (int i = 0; i < kLanguageCount; ++i) langData.emplace(std::string(Languages()[i].deviceCode), i);
    dictionaryCreated = true;
}

// Keeps langData and dictionaryCreated, which come from the fixed language table, and does not
// touch the stored language.
void Localizator::ResetForTesting() {
    localizationData = LocalizationTable();
    isLoaded = false;
    languageIndex = 0;
}
