/*
 * Plays one mission from its start to a single result. StartLevel resets the counters and texts,
 * has the spawner seat the crowd with a catch callback, and switches the input on. Update then
 * waits for a press and counts down, while each catch lowers the intruders remaining. Whichever
 * reaches zero first, intruders or time, calls LevelComplete. The _isLevelActive flag gates all
 * three paths, so the first result stands and later catches or ticks are ignored.
 */
#include "minigames/stadium/tribune/TribuneCleanupController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/localization/Localizator.h"
#include "engine/input/Input.h"
#include "engine/log/Expect.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelTime.h"
#include "minigames/stadium/tribune/TribuneCrowdSpawner.h"
#include "minigames/stadium/tribune/TribuneInputHandler.h"
#include "persistence/TribuneUIDataModel.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::TribuneUIDataModel;

namespace {
// The squared distance over all four channels. With no square root taken, a limit of 1e-10 on the
// result means a distance of 1e-5.
float ColourDistance(engine::Color a, engine::Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}
}  // namespace

void TribuneCleanupController::OnLevelInit() {
    if (!levelData) {
        engine::Debug::LogError("[TribuneCleanup] levelData is not assigned!", this);
        return;
    }
    StartLevel(levelData);
}

// Combos repeat in a cycle: with 3 of them, mission 4 gets combo 1. The pointer is borrowed from
// the data's shared_ptr, so it must not outlive that entry. Null means there is no combo to show.
const TribuneJerseyCombo* TribuneCleanupController::PickComboForMission(const TribuneLevelData* data, int32_t missionIndex) {
    if (!data || data->availableCombos.empty()) return nullptr;
    const int32_t n = static_cast<int32_t>(data->availableCombos.size());
    return data->availableCombos[static_cast<size_t>(TribuneWrap(missionIndex, n))].get();
}

// Minutes do not roll over into hours: 125 gives "02:05" and 3600 gives "60:00".
std::string TribuneCleanupController::FormatTimer(int32_t totalSeconds) {
    return fmt::format("{:02d}:{:02d}", totalSeconds / 60, totalSeconds % 60);
}

// The data must not be null, since it is dereferenced unchecked; OnLevelInit tests it beforehand.
void TribuneCleanupController::StartLevel(std::shared_ptr<TribuneLevelData> data) {
    _currentLevelData = std::move(data);
    _ended.clear();
    const TribuneLevelData& level = *_currentLevelData;
    // Read once and kept for the whole run, so the result, the rewards and the next counter value
    // all refer to the mission that was played.
    _mission = TribuneUIDataModel::TribuneCurrentMissionIndex().Value();
    const TribuneLevelData::SubLevel sub = level.GetSubLevelFor(_mission);
    // Multiplied in 64 bits so that large grid sizes cannot overflow. A 3 x 4 grid asked for 20
    // intruders gets 12; more than the seats could hold would leave a count that no number of
    // catches brings to zero.
    const int64_t capacity = std::max<int64_t>(0, static_cast<int64_t>(level.rows) * level.cols);
    const int32_t n = static_cast<int32_t>(std::clamp<int64_t>(sub.intruderCount, 0, capacity));
    if (n < sub.intruderCount)
        engine::Debug::LogWarning(
            fmt::format("[TribuneCleanup] intruderCount ({0}) > grid capacity ({1}) — clamped.", sub.intruderCount, capacity),
            this);
    _intruderTotal = _intruderRemaining = n;
    _isTimerOn = false;
    // Must be set before the end of this method, where LevelComplete returns at once on an
    // inactive level.
    _isLevelActive = true;
    _fakeTimerCount = sub.timerSeconds;
    const TribuneJerseyCombo* combo = PickComboForMission(&level, _mission);
    if (engine::UIText* timer = engine::Expect(timerText, "TribuneCleanupController.timerText", this)) {
        timer->color = timerNormalColor;
        timer->SetText(FormatTimer(static_cast<int32_t>(_fakeTimerCount)));
    }
    if (engine::UIText* caught = engine::Expect(caughtText, "TribuneCleanupController.caughtText", this)) caught->SetText("0");
    if (engine::UIText* total = caughtTotalText.Get()) total->SetText(fmt::format("/{}", n));
    if (combo) {
        if (engine::UIText* banner = sectionBannerText.Get())
            banner->SetText(combo->sectionBannerLocId > 0
                                ? Localizator::Localize(combo->sectionBannerLocId, combo->sectionBannerText)
                                : combo->sectionBannerText);
        if (engine::Image* flag = flagImage.Get()) {
            flag->color = combo->flagColor;
            // A combo without a sprite recolours the flag but leaves the picture it already has.
            if (!combo->flagSprite.empty()) flag->sprite = combo->flagSprite;
        }
    }
    // The seats keep copies of the callback, so it holds a Ref and tests it rather than capturing
    // a bare this.
    engine::Ref<TribuneCleanupController> self(this);
    if (TribuneCrowdSpawner* spawner = engine::Expect(crowdSpawner, "TribuneCleanupController.crowdSpawner", this))
        spawner->Build(&level, combo, n, [self] {
            if (self) self->OnFanCaught();
        });
    if (auto* input = engine::Expect(inputHandler, "TribuneCleanupController.inputHandler", this)) input->SetActive(true);
    // With no intruder seated no catch can ever end the level, so it is won here. This comes after
    // the input is switched on because LevelComplete switches it off again.
    if (n <= 0) {
        engine::Debug::LogWarning("[TribuneCleanup] _intruderTotal=0 — auto-completing as success.", this);
        LevelComplete(true);
    }
}

void TribuneCleanupController::Update() {
    if (!_isLevelActive) return;
    if (!_isTimerOn) {
        // The press that starts the countdown may also catch: the input handler sees it too.
        if (engine::Input::GetMouseButtonDown(0)) _isTimerOn = true;
        return;
    }
    _fakeTimerCount -= engine::Time::deltaTime();
    // The cast drops the fraction, so 9.7 s shows as 00:09 and the last second reads 00:00 before
    // time is really up. The floor of 0 covers a final frame that overshoots.
    const int32_t shown = std::max(0, static_cast<int32_t>(_fakeTimerCount));
    if (engine::UIText* timer = timerText.Get()) {
        // The colour test limits the write to the first frame at or under the threshold.
        if (ColourDistance(timer->color, timerWarnColor) >= 1e-10f && _fakeTimerCount <= timerWarnThreshold)
            timer->color = timerWarnColor;
        timer->SetText(FormatTimer(shown));
    }
    // Tests the exact seconds, not the truncated number on screen.
    if (_fakeTimerCount <= 0.0f) LevelComplete(false);
}

void TribuneCleanupController::OnFanCaught() {
    if (!_isLevelActive) return;
    // Written before the decrement, hence the + 1: with 10 in total and 10 remaining, the first
    // catch shows "1".
    if (engine::UIText* caught = caughtText.Get()) caught->SetText(std::to_string(_intruderTotal - _intruderRemaining + 1));
    _intruderRemaining -= 1;
    if (_intruderRemaining <= 0) LevelComplete(true);
}

void TribuneCleanupController::LevelComplete(bool isSuccess) {
    // Makes the result one-time: the flag drops before any event or panel, so a second call does
    // nothing.
    if (!_isLevelActive) return;
    _isTimerOn = false;
    _isLevelActive = false;
    if (inputHandler) inputHandler->SetActive(false);
    _ended = isSuccess ? "won" : "lost";
    const int32_t m = _mission;
    const LevelManager* levels = LevelManager::instance();
    AmplitudeManager::SendOperationLevelEvent(false, m, "Tribune", std::to_string(levels ? levels->_loadedLevelID : 0), true,
                                              isSuccess ? "Win" : "Lose", LevelTime::Seconds());
    GameManager* game = engine::Expect(GameManager::instance(), "GameManager", this);
    // A loss pays nothing and leaves the mission counter alone, so the same mission is played
    // again.
    if (!isSuccess) {
        if (game) game->ShowOperationFailPanel(true, kFailDelay, nullptr);
        return;
    }
    const int32_t coin = TribuneUIDataModel::GetCoinRewardForMission(m);
    const int32_t diamond = TribuneUIDataModel::GetDiamondRewardForMission(m);
    const int32_t badge = TribuneUIDataModel::GetBadgeRewardForMission(m);
    const int32_t xp = TribuneUIDataModel::GetXPRewardForMission(m);
    // The mission won and its rewards land in one commit.
    engine::SaveBatch oneWin;
    // Set from the mission played rather than by incrementing the stored value. It moves on even
    // when there is no game manager to show the panel.
    TribuneUIDataModel::TribuneCurrentMissionIndex().SetValue(m + 1);
    if (game) game->ShowOperationSuccessPanel(true, 1.0f, kSuccessDelay, coin, diamond, xp, badge);
}

// Ends the level without a result: the flags are dropped directly, so no event is sent and no
// panel shown. Clearing the stand also releases the callbacks its seats hold.
void TribuneCleanupController::OnLevelClose() {
    _isTimerOn = false;
    _isLevelActive = false;
    if (inputHandler) inputHandler->SetActive(false);
    if (crowdSpawner) crowdSpawner->Clear();
}
