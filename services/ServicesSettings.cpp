/*
 * Reads the service settings on first use and caches them, falling back to the member defaults
 * when the file is missing or unusable. Set fills the same cache, so the file is not read while a
 * host's settings are in place.
 */
#include "services/ServicesSettings.h"

#include <optional>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/ContentPath.h"

namespace {

constexpr const char* kFile = "Settings/Services.json";

std::optional<ServicesSettings>& Loaded() {
    static std::optional<ServicesSettings> settings;
    return settings;
}

ServicesSettings Read() {
    ServicesSettings settings;
    std::optional<std::string> text = engine::ReadContentText(kFile);
    if (!text) {
        engine::Debug::LogError(std::string("The settings file ") + kFile + " is missing; the services use their built-in time-outs.");
        return settings;
    }
    try {
        engine::Json::FromJsonOverwrite(*text, settings);
    } catch (const std::exception&) {
        // The message could quote a value; name the file only.
        engine::Debug::LogError(std::string("The settings file ") + kFile + " is not usable; the services use their built-in time-outs.");
        // A fresh object, because the overwrite may have filled some fields before it threw.
        return ServicesSettings{};
    }
    return settings;
}

}  // namespace

const ServicesSettings& ServicesSettings::Current() {
    auto& loaded = Loaded();
    // The fallback is cached too, so a failed read is not retried until ResetForTests.
    if (!loaded) loaded = Read();
    return *loaded;
}

void ServicesSettings::Set(ServicesSettings settings) { Loaded() = std::move(settings); }

void ServicesSettings::ResetForTests() { Loaded().reset(); }
