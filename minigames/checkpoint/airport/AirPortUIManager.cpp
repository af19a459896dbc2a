/*
 * Holds the score and turns button presses into decisions. OpenButtons stores the passenger and
 * arms the panel; a press goes through Decide and the interstitial to Arrest or LetGo, which
 * update the counts and the tick before calling the manager with the new totals. The manager then
 * calls SetCurrentTopUI to mark the next tick. Each tick's target colour is also kept as a number
 * in tickColours, so the status line can read it without looking at the image.
 */
#include "minigames/checkpoint/airport/AirPortUIManager.h"

#include "core/timers/MHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/game/GameManager.h"
#include "minigames/checkpoint/airport/AirPortCharacter.h"
#include "minigames/checkpoint/airport/AirPortManager.h"
#include "services/ads/AdManager.h"

namespace AirPort {

namespace {
constexpr float kTutorialDelay = 0.8f;
constexpr float kTutorialGrow = 0.4f;
constexpr float kTutorialScale = 1.75f;
constexpr float kTickGrow = 0.3f;
constexpr float kTickStagger = 0.2f;
constexpr float kTintTime = 0.4f;
// These values index topUIColors and are what TickState returns, so both orders must stay in step.
enum Colour { kRight = 0, kWrong = 1, kCurrent = 2, kAhead = 3 };
}  // namespace

// The counters have to be cleared before OpenTopUI, which marks the tick at currentTopUI as the
// current one.
void AirPortUIManager::Reset() {
    succcessRate = 0;
    failRate = 0;
    currentTopUI = 0;
    isCurrentPassengerDrunk = false;
    decisionPending = false;
    if (buttons) buttons->SetActive(false);
    OpenTutorial();
    OpenTopUI();
}

void AirPortUIManager::OpenTutorial() {
    if (!tutorial) return;
    tutorial->SetActive(true);
    tutorial->transform().SetLocalScale(engine::Vector3::zero);
    // Growth starts after 0.8 s and takes 0.4 s, so the hint reaches full size 1.2 s after the
    // reset.
    engine::Tweens::Scale(tutorial->transform(), kTutorialScale, kTutorialGrow).SetDelay(kTutorialDelay);
}

void AirPortUIManager::CloseTutorial() {
    if (tutorial && tutorial->activeSelf()) tutorial->SetActive(false);
}

void AirPortUIManager::OpenTopUI() {
    tickColours.assign(tickUI.size(), -1);
    for (size_t i = 0; i < tickUI.size(); ++i) {
        engine::Image* image = tickUI[i].colorImg.Get();
        if (!image) continue;
        image->gameObject().SetActive(true);
        image->transform().SetLocalScale(engine::Vector3::zero);
        // Ticks pop in one after another: the third starts at 0.4 s and is full size at 0.7 s.
        engine::Tweens::Scale(image->transform(), 1.0f, kTickGrow).SetDelay(kTickStagger * static_cast<float>(i));
        image->color = topUIColors[kAhead];
        tickColours[i] = kAhead;
    }
    SetCurrentTopUI();
}

void AirPortUIManager::SetCurrentTopUI() {
    // The size is cast before the subtraction, so an empty list gives -1 instead of a huge
    // unsigned number. After the last of three decisions the index is 3, and no tick is marked.
    if (currentTopUI <= static_cast<int32_t>(tickUI.size()) - 1) Tint(static_cast<size_t>(currentTopUI), kCurrent);
}

void AirPortUIManager::ChangeTopUI(bool isCorrect) {
    const int32_t ticks = static_cast<int32_t>(tickUI.size());
    // The zero test also protects the modulo below.
    if (ticks == 0 || currentTopUI > ticks) return;
    Tint(static_cast<size_t>(currentTopUI % ticks), isCorrect ? kRight : kWrong);
    // Stepping on here lets the manager's later SetCurrentTopUI call mark the next tick rather
    // than this one.
    ++currentTopUI;
}

void AirPortUIManager::Tint(size_t tick, int colour) {
    if (tick >= tickUI.size() || !tickUI[tick].colorImg) return;
    if (tickColours.size() != tickUI.size()) tickColours.assign(tickUI.size(), -1);
    // Recorded even when ChangeImgColor skips the tween because this object is inactive.
    tickColours[tick] = colour;
    ChangeImgColor(topUIColors[static_cast<size_t>(colour)], *tickUI[tick].colorImg);
}

void AirPortUIManager::ChangeImgColor(engine::Color color, engine::Image& image) {
    if (!gameObject().activeInHierarchy()) return;
    engine::Ref<engine::Image> img(&image);
    engine::Tweens::To([img] { return img ? img->color : engine::Color{}; },
                       [img](engine::Color c) {
                           if (img) img->color = c;
                       },
                       color, kTintTime)
        .SetTarget(image);
}

void AirPortUIManager::OpenButtons(AirPortCharacter& passenger) {
    if (airPortManager) airPortManager->OpenBubble(passenger.GetTalkingString());
    currentPassenger = engine::Ref<AirPortCharacter>(&passenger);
    // The state is copied when the buttons open, and the decision is judged by this copy.
    isCurrentPassengerDrunk = passenger.IsDrunk();
    decisionPending = false;
    if (buttons) buttons->SetActive(true);
}

void AirPortUIManager::OpenButtonEnables() {
    for (auto& button : decideButtons)
        if (button) button->gameObject().SetActive(true);
}

void AirPortUIManager::CloseButtonEnables() {
    for (auto& button : decideButtons)
        if (button) button->gameObject().SetActive(false);
}

void AirPortUIManager::OnArrestButtonClick() { Decide(&AirPortUIManager::Arrest); }

void AirPortUIManager::OnLetGoButtonClick() { Decide(&AirPortUIManager::LetGo); }

// Runs the chosen member function once the interstitial hands back control; until then the buttons
// stay visible, and only the flag blocks a second press.
void AirPortUIManager::Decide(void (AirPortUIManager::*decision)()) {
    // A second press before the continuation ran would decide the same passenger twice.
    if (decisionPending || !currentPassenger) return;
    // Set before the call, so it already holds if the continuation runs straight away. It is not
    // cleared afterwards, but by the next OpenButtons or by Reset.
    decisionPending = true;
    engine::Ref<AirPortUIManager> self(this);
    ZeltaSDK::AdManager::ShowIntersititial(
        true,
        [self, decision] {
            if (self) (self.Get()->*decision)();
        },
        false, false);
}

// Arresting a drunk passenger is the right decision and a sober one a mistake. The count and the
// tick must be updated before ArrestPassenger, which judges the end of the play by these totals.
void AirPortUIManager::Arrest() {
    AirPortCharacter* passenger = currentPassenger.Get();
    CloseButtonEnables();
    if (airPortManager) airPortManager->CloseBubble();
    if (!passenger) return;
    GameManager* game = GameManager::instance();
    if (isCurrentPassengerDrunk) {
        if (game) game->ShowRadioFeedback(RadioFeedback::Positive);
        ++succcessRate;
        passenger->PlayFaceAnimation("Shock");
        ChangeTopUI(true);
        if (airPortManager) airPortManager->ArrestPassenger(*passenger, failRate, succcessRate);
        // Only a rightful arrest counts as a capture; a wanted passenger who is sober or let go is
        // not reported.
        if (passenger->isWanted && game) game->SetWantedPersonCaptured(passenger->wantedPersonID);
    } else {
        if (game) game->ShowRadioFeedback(RadioFeedback::Negative);
        passenger->PlayFaceAnimation("Shock");
        ChangeTopUI(false);
        ++failRate;
        if (airPortManager) airPortManager->ArrestPassenger(*passenger, failRate, succcessRate);
    }
}

// Mirrors Arrest with the outcome reversed: here the sober passenger is the right one. The tick
// must be settled first, because LetGoPassenger can mark the next one immediately.
void AirPortUIManager::LetGo() {
    AirPortCharacter* passenger = currentPassenger.Get();
    if (airPortManager) airPortManager->CloseBubble();
    CloseButtonEnables();
    if (!passenger) return;
    GameManager* game = GameManager::instance();
    if (isCurrentPassengerDrunk) {
        ++failRate;
        if (game) game->ShowRadioFeedback(RadioFeedback::Negative);
        ChangeTopUI(false);
    } else {
        ++succcessRate;
        if (game) game->ShowRadioFeedback(RadioFeedback::Positive);
        ChangeTopUI(true);
    }
    passenger->PlayFaceAnimation("Idle");
    if (airPortManager) airPortManager->LetGoPassenger(*passenger, failRate, succcessRate);
}

void AirPortUIManager::PlayButtonSoundVibration() { GameManager::PlayButtonClick(); }

// The panel alone is not enough: after a decision it stays active while its buttons are switched
// off.
bool AirPortUIManager::ButtonsShown() const {
    if (!buttons || !buttons->activeInHierarchy()) return false;
    for (const auto& button : decideButtons)
        if (button && button->gameObject().activeInHierarchy()) return true;
    return false;
}

int AirPortUIManager::TickState(size_t tick) const { return tick < tickColours.size() ? tickColours[tick] : -1; }

}  // namespace AirPort
