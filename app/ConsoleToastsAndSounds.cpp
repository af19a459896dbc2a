#include "app/ConsoleToastsAndSounds.h"

#include <ostream>
#include <string>

#include "app/ConsoleText.h"
#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "core/sound/WhichSound.h"
#include "flow/toasts/InGameNotiManager.h"
#include "sdk/notifications/LocalNotificationService.h"

namespace zelta::host {

void ConsoleToastsAndSounds::Install(std::ostream& out, bool sounds, bool colour) {
    std::ostream* sink = &out;
    InGameNotiManager::SetShownListener(
        [sink, colour](const std::string& text) { *sink << "toast: " << ConsoleText::Render(Localizator::DisplayForm(text), colour) << "\n"; });
    // The device's notification service takes it: its texts, when it fires and its id.
    sdk::notifications::LocalNotificationService::SetScheduledListener([sink, colour](const sdk::notifications::PendingNotification& n) {
        *sink << "notification: " << ConsoleText::Render(Localizator::DisplayForm(n.title), colour) << " | "
              << ConsoleText::Render(Localizator::DisplayForm(n.body), colour) << " | at "
              << n.fireUtc.ToString("yyyy-MM-ddTHH:mm:ssZ") << " (" << ConsoleText::Escape(n.identifier) << ")\n";
    });
    if (sounds)
        ZeltaSDK::SoundManager::SetStartListener(
            [sink](ZeltaSDK::WhichSound sound) { *sink << "sound: " << ZeltaSDK::WhichSoundName(sound) << "\n"; });
}

void ConsoleToastsAndSounds::Uninstall() {
    InGameNotiManager::SetShownListener(nullptr);
    sdk::notifications::LocalNotificationService::SetScheduledListener(nullptr);
    ZeltaSDK::SoundManager::SetStartListener(nullptr);
}

void ConsoleToastsAndSounds::PrintOnScreen(std::ostream& out, bool colour) {
    if (InGameNotiManager* toasts = InGameNotiManager::instance())
        for (const std::string& text : toasts->MessagesOnScreen()) out << "toast: " << ConsoleText::Render(Localizator::DisplayForm(text), colour) << "\n";
}

}  // namespace zelta::host
