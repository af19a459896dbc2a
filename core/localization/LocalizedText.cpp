/*
 * Turns a text id into displayed text and pushes it to up to two targets. Every setter that
 * changes something, the enable step and the bus event all end in Apply, which asks Resolve for
 * the string: template first, then arguments, then letter case. Nothing resolved is stored, so
 * each Apply starts again from the current id, arguments and language.
 */
#include "core/localization/LocalizedText.h"

#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Errors.h"
#include "engine/text/CompositeFormat.h"
#include "engine/text/TextCase.h"
#include "engine/culture/CultureInfo.h"
#include "engine/objects/GameObject.h"

using Zelta::Events::ZeltaBus;

void LocalizedText::OnEnable() {
    ZeltaBus::Subscribe("ReLocalize", this, &LocalizedText::ReLocalize);
    // Language changes made while disabled were not heard, so the text is brought up to date here.
    Apply();
}

void LocalizedText::OnDisable() { ZeltaBus::Unsubscribe("ReLocalize", this, &LocalizedText::ReLocalize); }

void LocalizedText::Id(int32_t value) {
    if (value == id) return;
    id = value;
    Apply();
}

void LocalizedText::SetId(int32_t newId) {
    id = newId;
    Apply();
}

void LocalizedText::SetArg(engine::FormatArg arg) {
    _args.clear();
    if (!arg.IsAbsent()) _args.push_back(std::move(arg));
    Apply();
}

void LocalizedText::SetArgs(std::vector<engine::FormatArg> args) {
    _args = std::move(args);
    Apply();
}

void LocalizedText::ClearArgs() {
    if (_args.empty()) return;
    _args.clear();
    Apply();
}

void LocalizedText::ReLocalize() { Apply(); }

void LocalizedText::Apply() {
    const std::string text = Resolve();
    if (auto* t = tmpTarget.Get()) t->SetText(text);
    if (auto* t = legacyTarget.Get()) t->SetText(text);
}

// Case comes last, so inserted arguments and the fallback are changed by it too.
std::string LocalizedText::Resolve() const { return ApplyCase(ApplyArgs(ResolveTemplate(), _args)); }

std::string LocalizedText::ResolveTemplate() const {
    // Testing isLoaded here keeps Localize from being called before a language is in place.
    if (id >= 0 && engine::Application::isPlaying() && Localizator::isLoaded) return Localizator::Localize(id, fallback);
    return fallback;
}

std::string LocalizedText::ApplyArgs(std::string_view textTemplate, const std::vector<engine::FormatArg>& args) {
    if (args.empty()) return std::string(textTemplate);
    const auto& culture = engine::CultureInfo::CurrentCulture();
    // A template without the placeholder gets the first argument after a space: "Level" with 5
    // shows "Level 5". Further arguments are not shown.
    if (textTemplate.find("{0}") == std::string_view::npos) {
        const std::string first = args.front().ToString(culture);
        return textTemplate.empty() ? first : std::string(textTemplate) + " " + first;
    }
    try {
        return engine::CompositeFormat::Format(textTemplate, args, culture);
    } catch (const engine::FormatError&) {
        // A malformed template is shown unformatted instead of letting the error reach whoever
        // called Apply.
        return std::string(textTemplate);
    }
}

std::string LocalizedText::ApplyCase(std::string_view value) const {
    if (value.empty()) return {};
    switch (caseMode) {
        case CaseMode::Upper:
            return engine::TextCase::ToUpper(value);
        case CaseMode::Lower:
            return engine::TextCase::ToLower(value);
        default:
            return std::string(value);
    }
}

void LocalizedText::AutoAssignTargets() {
    if (!tmpTarget) tmpTarget = GetComponent<engine::RichText>();
    if (!legacyTarget) legacyTarget = GetComponent<engine::Text>();
}

void LocalizedText::CaptureCurrentTextAsFallback() {
    // Text already authored as the fallback is never overwritten.
    if (!fallback.empty()) return;
    if (auto* t = tmpTarget.Get()) {
        fallback = t->text();
    } else if (auto* l = legacyTarget.Get()) {
        fallback = l->text();
    }
}

void LocalizedText::Reset() {
    // Targets must be found first, because the capture reads its text from them.
    AutoAssignTargets();
    CaptureCurrentTextAsFallback();
}

void LocalizedText::OnValidate() {
    // One assigned target is enough; the other may be left empty on purpose and is not filled in.
    if (!tmpTarget && !legacyTarget) AutoAssignTargets();
}
