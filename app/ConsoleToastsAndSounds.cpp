/*
 * Connects the toast manager and the sound manager to an output stream by registering listeners
 * that write one line per event. Install sets them, Uninstall clears them, and PrintOnScreen reads
 * the current toasts directly without needing either.
 */
#include "app/ConsoleToastsAndSounds.h"

#include <ostream>
#include <string>

#include "app/ConsoleText.h"
#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "core/sound/WhichSound.h"
#include "flow/toasts/InGameNotiManager.h"

namespace zelta::host {

void ConsoleToastsAndSounds::Install(std::ostream& out, bool sounds, bool colour) {
    // The listeners keep this address after Install returns, so the stream must outlive them or
    // Uninstall must run first.
    std::ostream* sink = &out;
    InGameNotiManager::SetShownListener(
        [sink, colour](const std::string& text) { *sink << "toast: " << ConsoleText::Render(Localizator::DisplayForm(text), colour) << "\n"; });
    if (sounds)
        ZeltaSDK::SoundManager::SetStartListener(
            [sink](ZeltaSDK::WhichSound sound) { *sink << "sound: " << ZeltaSDK::WhichSoundName(sound) << "\n"; });
}

void ConsoleToastsAndSounds::Uninstall() {
    InGameNotiManager::SetShownListener(nullptr);
    ZeltaSDK::SoundManager::SetStartListener(nullptr);
}

void ConsoleToastsAndSounds::PrintOnScreen(std::ostream& out, bool colour) {
    if (InGameNotiManager* toasts = InGameNotiManager::instance())
        for (const std::string& text : toasts->MessagesOnScreen()) out << "toast: " << ConsoleText::Render(Localizator::DisplayForm(text), colour) << "\n";
}

}  // namespace zelta::host
