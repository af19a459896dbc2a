/*
 * Runs one play of the searchlight level from its data entry to a single result. OnLevelInit picks
 * the entry, and StartLevel resets the clock, light, bots and counters. Update waits for a press
 * and then counts down while CaughtNewImmigrant counts up; whichever reaches its end first calls
 * LevelComplete. That stops the input and moves the stored counter on, so the next OnLevelInit
 * takes the following entry.
 */
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantController.h"

#include <cmath>

#include <fmt/format.h>

#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantInputSpotcontroller.h"
#include "minigames/checkpoint/catchimmigrant/ImmigrantBot.h"
#include "persistence/DataModel.h"

namespace {
using ZeltaSDK::DataModel;

// The clock's seconds as a designer writes them: 30, 12.5.
std::string GeneralNumber(float value) { return fmt::format("{}", value); }
}  // namespace

void CatchImmigrantController::OnLevelInit() {
    const int32_t count = static_cast<int32_t>(lvData.size());
    if (count == 0) {
        engine::Debug::LogError("[CatchImmigrant] no level data", this);
        return;
    }
    const int32_t counter = DataModel::CatchImmigrantLevelData().Value();
    // The second modulo keeps a negative counter in range: with 3 levels, 7 gives 1, and -1 goes
    // from -1 to 2 and stays 2.
    currentLevelIndex = ((counter % count) + count) % count;
    StartLevel(lvData[static_cast<size_t>(currentLevelIndex)]);
}

void CatchImmigrantController::SetTimerColour(bool red) {
    timerRed = red;
    if (timerText) timerText->color = red ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1};
}

void CatchImmigrantController::StartLevel(const ImmigrantLevelData& data) {
    resultRequested = false;
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::ImmBgCricket);
    SetTimerColour(false);
    isLevelActive = true;
    isTimerOn = false;
    fakeTimerCount = timerCount;
    if (spotOnGround) spotOnGround->SetLocalPosition(kSpotStart);
    if (timerText) timerText->SetText("00:" + GeneralNumber(timerCount));
    if (tutorialText) tutorialText->SetText(Localizator::Localize(kTextHint, ""));
    // The callback runs after a delay, so it holds a Ref it can test instead of a bare pointer.
    // Its isLevelActive check keeps the hint hidden if the level has ended by then.
    engine::Ref<CatchImmigrantController> self(this);
    StartCoroutine(MHelper::DelayedAction(kHintDelay, [self] {
        if (self && self->immTutoAnimator && self->isLevelActive) self->immTutoAnimator->SetActive(true);
    }));
    if (inputController) {
        inputController->isInputDown = false;
        inputController->isActive = true;
    }
    // Bots from an earlier play are switched off first, leaving on only those this entry names.
    for (auto& bot : bots)
        if (bot) bot->gameObject().SetActive(false);
    for (const ImmigrantBotData& entry : data.bots) {
        if (entry.botType < 0 || entry.botType >= static_cast<int32_t>(bots.size()) || !bots[static_cast<size_t>(entry.botType)]) {
            engine::Debug::LogError(fmt::format("[CatchImmigrant] no bot of type {}", entry.botType), this);
            continue;
        }
        ImmigrantBot& bot = *bots[static_cast<size_t>(entry.botType)];
        bot.gameObject().SetActive(true);
        bot.ResetBot(entry);
    }
    caughtImmigrantCount = 0;
    levelImmigrantCount = static_cast<int32_t>(data.bots.size());
    if (immCountText) immCountText->SetText("0");
    if (immCountTextCloser) immCountTextCloser->SetText(std::string("/").append(std::to_string(levelImmigrantCount)));
}

void CatchImmigrantController::Update() {
    if (!isTimerOn) {
        // The press only arms the clock; the return below leaves the first subtraction to the next
        // frame.
        if (isLevelActive && engine::Input::GetMouseButtonDown(0)) isTimerOn = true;
        return;
    }
    fakeTimerCount -= engine::Time::deltaTime();
    const int32_t whole = static_cast<int32_t>(std::trunc(fakeTimerCount));
    // Truncation makes 9.98 read as 9, so red starts just under ten seconds; timerRed stops the
    // colour from being set again on each frame.
    if (whole == 9 && !timerRed) SetTimerColour(true);
    // A long last frame can leave the time at -1.3, which the max shows as 00 instead of a
    // negative number.
    if (timerText) timerText->SetText(fmt::format("00:{:02d}", std::max(whole, 0)));
    if (fakeTimerCount <= 0.0f) LevelComplete(false);
}

void CatchImmigrantController::CaughtNewImmigrant() {
    // A catch after the end would otherwise still change the shown count.
    if (!isLevelActive) return;
    ++caughtImmigrantCount;
    if (immCountText) immCountText->SetText(std::to_string(caughtImmigrantCount));
    if (caughtImmigrantCount >= levelImmigrantCount) LevelComplete(true);
}

void CatchImmigrantController::LevelComplete(bool isSuccess) {
    // Acts once: a catch after the clock ran out must not bring a second result.
    if (resultRequested) return;
    resultRequested = true;
    isTimerOn = false;
    if (inputController) inputController->SetActiveness(false);
    if (immTutoAnimator) immTutoAnimator->SetActive(false);
    isLevelActive = false;
    // Moves on after a failure as well as a success, so a lost level is not repeated at once
    // unless it is the only entry.
    DataModel::CatchImmigrantLevelData().SetValue(DataModel::CatchImmigrantLevelData().Value() + 1);
    if (GameManager* game = GameManager::instance()) {
        if (isSuccess)
            game->ShowSuccessPanel(1.0f, kSuccessDelay);
        else
            game->ShowFailPanel(kFailDelay, true, nullptr);
    }
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Stop(ZeltaSDK::WhichSound::ImmBgCricket);
}
