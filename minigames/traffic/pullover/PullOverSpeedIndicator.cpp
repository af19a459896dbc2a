/*
 * Fills a bar while a car is held in sight and then reveals its speed. OnInSightCar is meant to be
 * called once per frame of sight, since each call adds that frame's time; the fill is kept between
 * calls until one of the two resets clears it.
 */
#include "minigames/traffic/pullover/PullOverSpeedIndicator.h"

#include <cmath>
#include <string>

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/WorldText.h"

namespace {
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
}  // namespace

void PullOverSpeedIndicator::ResetIndicator(float speed, engine::Color speedColor) {
    countDown = 0.0f;
    isOpen = false;
    if (countDownImg) countDownImg->SetFillAmount(0.0f);
    // Rounded to the nearest whole number, so 87.6 shows as 88.
    if (speedText) speedText->SetText(std::to_string(static_cast<int>(std::lround(speed))));
    if (speedImage) speedImage->color = speedColor;
    Show(countDownImg.Get(), true);
    Show(speedText.Get(), false);
    Show(speedImage.Get(), false);
}

void PullOverSpeedIndicator::HardResetIndicator() {
    countDown = 0.0f;
    isOpen = false;
    if (countDownImg) countDownImg->SetFillAmount(0.0f);
    Show(countDownImg.Get(), true);
    Show(speedText.Get(), false);
    Show(speedImage.Get(), false);
    gameObject().SetActive(false);
}

void PullOverSpeedIndicator::OnInSightCar() {
    if (!isOpen) {
        CountDownToOpen();
        return;
    }
    // Reached from the call after the one that filled the bar, so the speed appears one call
    // later.
    Show(speedText.Get(), true);
    Show(speedImage.Get(), true);
}

void PullOverSpeedIndicator::CountDownToOpen() {
    // At 1.5 per second the bar is full after about 0.67 s of sight.
    countDown += engine::Time::deltaTime() * 1.5f;
    if (countDownImg) countDownImg->SetFillAmount(countDown);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlaySeries(ZeltaSDK::WhichSound::BarFill, 0.3f);
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Medium, 0.3f);
    if (countDown >= 1.0f) {
        Show(countDownImg.Get(), false);
        isOpen = true;
    }
}
