#include "app/ConsoleToastsAndSounds.h"

#include <ostream>
#include <string>

#include "core/sound/SoundManager.h"
#include "core/sound/WhichSound.h"
#include "engine/ui/TextContent.h"
#include "flow/InGameNotiManager.h"

namespace zelta::host {

void ConsoleToastsAndSounds::Install(std::ostream& out, bool sounds) {
    std::ostream* sink = &out;
    InGameNotiManager::SetShownListener(
        [sink](const std::string& text) { *sink << "toast: " << engine::TextContent::StripTags(text) << "\n"; });
    if (sounds)
        ZeltaSDK::SoundManager::SetStartListener(
            [sink](ZeltaSDK::WhichSound sound) { *sink << "sound: " << ZeltaSDK::WhichSoundName(sound) << "\n"; });
}

void ConsoleToastsAndSounds::Uninstall() {
    InGameNotiManager::SetShownListener(nullptr);
    ZeltaSDK::SoundManager::SetStartListener(nullptr);
}

void ConsoleToastsAndSounds::PrintOnScreen(std::ostream& out) {
    if (InGameNotiManager* toasts = InGameNotiManager::instance())
        for (const std::string& text : toasts->MessagesOnScreen()) out << "toast: " << text << "\n";
}

}  // namespace zelta::host
