/*
 * Shows the time left as text and runs the warning blink after a loss. The game manager feeds it
 * the time during play; on failure a coroutine toggles the text, with beeps and vibration, until
 * its own short countdown ends.
 */
#include "minigames/stadium/bomb_defuse/BombUIManager.h"

#include <cmath>

#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/objects/GameObject.h"

namespace BombDefuseLevel {

std::string BombUIManager::Format(float time) {
    const int minutes = static_cast<int>(std::floor(time / 60.0f));
    // Both parts round down, so 65.4 gives "01:05" and anything under one second shows "00:00".
    const int seconds = static_cast<int>(std::floor(std::fmod(time, 60.0f)));
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void BombUIManager::UpdateText(float time) {
    engine::TextMeshPro* text = timer.Get();
    if (!text) return;
    text->SetText(Format(time));
    text->SetColor(time > 6.0f ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1));
}

engine::Routine BombUIManager::FailCor() {
    float remaining = 1.5f;
    float step = 0.1f;
    bool visible = false;
    do {
        remaining -= step;
        co_await engine::WaitForSeconds{step};
        // Blinks every 0.1 s at first and every 0.05 s over roughly the last half second, about
        // 1.5 s in total.
        if (remaining <= 0.5f) step = 0.05f;
        // Fetched again after each wait, since the text may have gone meanwhile.
        if (engine::TextMeshPro* text = timer.Get()) text->gameObject().SetActive(visible);
        if (ZeltaSDK::SoundManager* sound = ZeltaSDK::SoundManager::instance()) {
            sound->PlaySeries(ZeltaSDK::WhichSound::Beep, 0.0f, -1.0f);
            ZeltaSDK::Helper::Vibrate(VibrationType::Light);
        }
        visible = !visible;
    } while (remaining > 0.0f);
    if (ZeltaSDK::SoundManager* sound = ZeltaSDK::SoundManager::instance()) sound->Stop(ZeltaSDK::WhichSound::Beep);
}

}  // namespace BombDefuseLevel
