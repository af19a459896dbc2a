/*
 * Keeps one process-wide copy of the settings, filled by the first Current() or directly by Set. A
 * time-out from the file or from Set passes through Checked, so readers get a positive, finite
 * number. The defaults used after a failed read are kept as well, so the file is not tried again
 * until ResetForTests empties the copy.
 */
#include "services/notifications/LocalNotiSettings.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/culture/NumberFormat.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/ContentPath.h"

namespace {

constexpr const char* kFile = "Settings/Notifications.json";

// Empty means not loaded yet. Being local to the function, it is constructed on the first call,
// whichever caller comes first.
std::optional<LocalNotiSettings>& Loaded() {
    static std::optional<LocalNotiSettings> settings;
    return settings;
}

LocalNotiSettings Checked(LocalNotiSettings settings) {
    const double seconds = settings.permissionRequestTimeoutSeconds;
    // Written as a negated comparison so that NaN is refused too. Zero, -5, NaN and infinity all
    // end up as 60.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        engine::Debug::LogError(std::string("The settings file ") + kFile + " gives a permission time-out of " +
                                engine::NumberFormat::FormatDouble(seconds) + " s; the built-in " +
                                engine::NumberFormat::FormatDouble(LocalNotiSettings::kDefaultPermissionRequestTimeoutSeconds) +
                                " s is used.");
        settings.permissionRequestTimeoutSeconds = LocalNotiSettings::kDefaultPermissionRequestTimeoutSeconds;
    }
    return settings;
}

LocalNotiSettings Read() {
    LocalNotiSettings settings;
    std::optional<std::string> text = engine::ReadContentText(kFile);
    if (!text) {
        engine::Debug::LogError(std::string("The settings file ") + kFile + " is missing; the notifications use their built-in time-out.");
        return settings;
    }
    try {
        engine::Json::FromJsonOverwrite(*text, settings);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The settings file ") + kFile + " is not usable (" + e.what() +
                                "); the notifications use their built-in time-out.");
        // A fresh object, so that nothing the parser wrote before it threw is kept.
        return LocalNotiSettings{};
    }
    return Checked(settings);
}

}  // namespace

// The reference points into the shared copy: a later Set changes what it shows, and ResetForTests
// ends its validity.
const LocalNotiSettings& LocalNotiSettings::Current() {
    auto& loaded = Loaded();
    if (!loaded) loaded = Read();
    return *loaded;
}

// Called before the first Current(), this keeps the file from being read at all.
void LocalNotiSettings::Set(LocalNotiSettings settings) { Loaded() = Checked(settings); }

void LocalNotiSettings::ResetForTests() { Loaded().reset(); }
