/*
 * Supplies the steps a pursuit chase builds its play from. BeginReset opens a play and clears the
 * latch, CloseTutorialOnTouch answers the first touch, and StartResult starts the shared panel
 * routine. The status helpers read latch_ together with lastWasWin_.
 */
#include "minigames/chase/common/ChaseGameManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "flow/levels/EndGameSelection.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "persistence/DataModel.h"
#include "progression/QuestSystem.h"

namespace ChaseLevel {

void ChaseGameManager::LogChaseQuest() {
    if (auto* quests = ZeltaSDK::QuestSystem::Instance()) quests->LogQuest(ZeltaSDK::QuestEnum::QuestID_1);
}

void ChaseGameManager::CloseMenuBehind() {
    if (auto* tabs = HomeLayoutManager::instance()) tabs->Close();
    if (auto* levels = LevelManager::instance()) levels->CloseAfterEnter();
}

bool ChaseGameManager::BeginReset() {
    // Read before isInited changes, so the caller learns whether this is the first reset and can
    // do one-time work, as HelicopterGameManager does with the physics step.
    const bool first = !isInited;
    if (first) {
        resetables.Collect(gameObject());
        isInited = true;
    }
    tutorialCorStarted = false;
    latch_.Clear();
    return first;
}

void ChaseGameManager::CloseTutorialOnTouch() {
    if (!tutorialCorStarted && engine::Input::GetMouseButtonDown(0)) StartCloseTutorial(*this, tutorialCorStarted, tutorial);
}

void ChaseGameManager::ForgetChaseLevel() {
    ZeltaSDK::DataModel::ChaseLevelIndex().SetValue(-1);
    if (auto* selection = EndGameSelection::instance()) selection->isInLevel = false;
}

void ChaseGameManager::StartResult(Chase chase, bool isWin, float success, float startFixedDelta,
                                   std::function<void()> restore) {
    // Has meaning only while the latch is ended, which is why EndedLine tests the latch first.
    lastWasWin_ = isWin;
    StartCoroutine(ShowPanel(engine::Ref<engine::Behaviour>(this), PanelRuleFor(chase), isWin, success, startFixedDelta,
                             std::move(restore)));
}

std::string ChaseGameManager::EndedLine() const {
    if (!latch_.ended()) return {};
    return lastWasWin_ ? " | ended: won" : " | ended: lost";
}

std::string FleeingCarLine(float distanceTravelled, float pathEndValue) {
    const float end = pathEndValue > 0.0f ? pathEndValue : 1.0f;
    const float shown = pathEndValue > 0.0f ? std::clamp(distanceTravelled, 0.0f, pathEndValue) : distanceTravelled;
    return fmt::format(" | fleeing car {:.1f}/{:.0f} ({:.0f}%)", shown, pathEndValue,
                       std::clamp(distanceTravelled / end, 0.0f, 1.0f) * 100.0f);
}

}  // namespace ChaseLevel
