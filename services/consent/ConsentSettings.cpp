/*
 * Loads the consent settings on first use and keeps them for the rest of the process, falling back
 * to defaults when the file fails. Current, Set and ResetForTests share one optional, so a
 * reference from Current should not be held across the other two.
 */
#include "services/consent/ConsentSettings.h"

#include <optional>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/ContentPath.h"

namespace {

constexpr const char* kFile = "Settings/Consent.json";

std::optional<ConsentSettings>& Loaded() {
    static std::optional<ConsentSettings> settings;
    return settings;
}

ConsentSettings Read() {
    ConsentSettings settings;
    std::optional<std::string> text = engine::ReadContentText(kFile);
    if (!text) {
        engine::Debug::LogError(std::string("The settings file ") + kFile + " is missing; consent uses its built-in time-outs.");
        return settings;
    }
    try {
        engine::Json::FromJsonOverwrite(*text, settings);
    } catch (const std::exception&) {
        engine::Debug::LogError(std::string("The settings file ") + kFile + " is not usable; consent uses its built-in time-outs.");
        // A fresh object, because the failed parse may already have overwritten some fields of
        // `settings`.
        return ConsentSettings{};
    }
    return settings;
}

}  // namespace

const ConsentSettings& ConsentSettings::Current() {
    auto& loaded = Loaded();
    // The fallback from a failed read is kept too, so the error is logged once, not on each call.
    if (!loaded) loaded = Read();
    return *loaded;
}

void ConsentSettings::Set(ConsentSettings settings) { Loaded() = std::move(settings); }

void ConsentSettings::ResetForTests() { Loaded().reset(); }
