#pragma once
// Shows the text of one text id on the text components beside it, with optional format arguments
// and an optional case change, and re-applies it on every "ReLocalize" while it is enabled. Before
// the first load, outside play, or with a negative id, it shows its fallback.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/ILocalizator.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

class LocalizedText : public engine::Behaviour, public ILocalizator {
public:
    enum class CaseMode { None = 0, Upper = 1, Lower = 2 };

    // Editor-set fields.
    int32_t id = -1;
    engine::Ref<engine::RichText> tmpTarget;  // a rich-text UI or world text; may be absent
    engine::Ref<engine::Text> legacyTarget;   // may be absent
    CaseMode caseMode = CaseMode::None;
    std::string fallback;

    void OnEnable() override;
    void OnDisable() override;

    // The Id property: setting a different value stores it and applies; the same value does nothing.
    int32_t Id() const { return id; }
    void Id(int32_t value);
    // Stores the id and applies, also when it is unchanged.
    void SetId(int32_t newId);
    // One argument; an absent one clears the arguments. Applies.
    void SetArg(engine::FormatArg arg);
    // The arguments, or none for an empty list. Applies.
    void SetArgs(std::vector<engine::FormatArg> args);
    // Removes the arguments and applies, when there are any.
    void ClearArgs();

    void ReLocalize() override;
    void Apply();
    std::string Resolve() const;
    std::string ResolveTemplate() const;
    static std::string ApplyArgs(std::string_view textTemplate, const std::vector<engine::FormatArg>& args);
    std::string ApplyCase(std::string_view value) const;

    engine::RichText* TmpTarget() const { return tmpTarget.Get(); }
    engine::Text* LegacyTarget() const { return legacyTarget.Get(); }
    const std::string& Fallback() const { return fallback; }
    void SetFallback(std::string value) { fallback = std::move(value); }

    // Editor operations.
    void AutoAssignTargets();
    void CaptureCurrentTextAsFallback();
    // Added to an object or reset in the editor.
    void Reset();
    // Values edited in the editor.
    void OnValidate();

private:
    std::vector<engine::FormatArg> _args;  // empty: none
};
