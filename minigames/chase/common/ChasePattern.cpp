/*
 * Holds the rules the chases share for resetting, road placement, time scale and results.
 * ResultLatch decides whether an end counts; ShowPanel is the routine that reports it, restores
 * the state and brings time back to normal. PanelRuleFor gives that routine the waits and fail
 * title of each chase.
 */
#include "minigames/chase/common/ChasePattern.h"

#include <cmath>

#include "core/sound/SoundManager.h"
#include "core/tolvi/IResetable.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/routines/Routine.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "persistence/DataModel.h"

namespace ChaseLevel {

void Resetables::Collect(engine::GameObject& root) {
    // Clearing first makes a second Collect replace the list; otherwise parts would be listed, and
    // reset, twice.
    parts_.clear();
    for (TolviHelper::IResetable* part : root.GetComponentsInChildren<TolviHelper::IResetable>(true))
        if (auto* component = dynamic_cast<engine::Component*>(part)) parts_.emplace_back(component);
    collected_ = true;
}

void Resetables::ResetEach() const {
    // A destroyed part's Ref gives null, and dynamic_cast of null is null, so one test covers both
    // cases.
    for (const auto& ref : parts_)
        if (auto* part = dynamic_cast<TolviHelper::IResetable*>(ref.Get())) part->Reseting();
}

bool ResultLatch::Accept(std::string_view what, const engine::Object* context) {
    if (ended_) {
        if (refusalLogged_) return false;
        refusalLogged_ = true;
        engine::Debug::Log("Chase: " + std::string(what) + " after the play's result; ignored", context);
        return false;
    }
    ended_ = true;
    return true;
}

void PlaceOnPath(engine::Transform& vehicle, engine::PathCreator& road, float distance) {
    if (!road.hasPath()) return;
    const engine::VertexPath& path = road.path();
    vehicle.SetPosition(path.GetPointAtDistance(distance, engine::EndOfPathInstruction::Stop));
    vehicle.SetRotation(path.GetRotationAtDistance(distance, engine::EndOfPathInstruction::Stop));
}

bool PursuerWakes(bool isCop, bool canMove, float fleeingDistance, float startDistance) {
    // The comparison is strict: with startDistance 0, a fleeing car at 10.0 wakes nobody and one
    // at 10.1 does. A pursuer already moving gets false, so true is a start signal, not a state.
    return isCop && !canMove && fleeingDistance > startDistance + kPursuerWakeDistance;
}

void RestorePoses(const std::vector<engine::Ref<engine::Transform>>& trs,
                  const std::vector<TolviHelper::ETransform>& transforms) {
    // Stops at the shorter list. A missing transform is skipped but keeps its index, so later
    // poses still match.
    for (size_t i = 0; i < trs.size() && i < transforms.size(); ++i) {
        engine::Transform* t = trs[i].Get();
        if (!t) continue;
        t->SetLocalPosition(transforms[i].pos);
        t->SetLocalEulerAngles(transforms[i].rot);
    }
}

void SetTimeScale(float scale, float startFixedDelta) {
    engine::Time::SetTimeScale(scale);
    // Scaling the step keeps the number of physics steps per real second: 0.02 at scale 0.5
    // becomes 0.01. The caller must pass the unscaled step, or repeated calls would shrink it
    // further.
    engine::Time::SetFixedDeltaTime(startFixedDelta * scale);
}

float Tidy(float value, int decimals) {
    // Half of the last shown place: with 1 decimal the limit is 0.05, so -0.04 becomes 0 while
    // -0.06 stays and prints as -0.1.
    const float half = 0.5f * std::pow(10.0f, -static_cast<float>(decimals));
    return std::fabs(value) < half ? 0.0f : value;
}

bool InCheerWindow(float value, float modulo, float low, float high) {
    if (modulo <= 0.0f) return false;
    // The window repeats with every multiple of modulo: 130 with modulo 50 gives 30, inside a
    // window of 20 to 40.
    const float m = std::fmod(value, modulo);
    return m > low && m < high;
}

namespace {
engine::Routine CloseTutorial(engine::Ref<engine::GameObject> tutorial) {
    co_await engine::WaitForSeconds{kTutorialHideSeconds};
    if (engine::GameObject* overlay = tutorial.Get()) overlay->SetActive(false);
}
}  // namespace

void StartCloseTutorial(engine::Behaviour& owner, bool& tutorialCorStarted, engine::Ref<engine::GameObject> tutorial) {
    if (tutorialCorStarted) return;
    // This is the owner's own flag, taken by reference, so it blocks further timers until
    // BeginReset clears it.
    tutorialCorStarted = true;
    owner.StartCoroutine(CloseTutorial(std::move(tutorial)));
}

const PanelRule& PanelRuleFor(Chase chase) {
    // The values follow PanelRule's field order, so moving a field there means changing these rows
    // too.
    static const PanelRule kTank{true, 0.2f, FailNewsTitle::Tank, true, 1.0f, 0.0f};
    static const PanelRule kRush{false, 1.0f, FailNewsTitle::Alcohol, false, 0.0f, 0.0f};
    static const PanelRule kMoto{true, 3.0f, FailNewsTitle::Motor, false, 2.0f, 2.0f};
    static const PanelRule kHeli{true, 3.0f, FailNewsTitle::Helicopter, true, 1.0f, 0.0f};
    switch (chase) {
        case Chase::Tank: return kTank;
        case Chase::CarRush: return kRush;
        case Chase::Motorcycle: return kMoto;
        case Chase::Helicopter: return kHeli;
    }
    return kTank;
}

engine::Routine ShowPanel(engine::Ref<engine::Behaviour> owner, PanelRule rule, bool isWin, float success,
                          float startFixedDelta, std::function<void()> restore) {
    if (rule.stopSiren)
        if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Stop(ZeltaSDK::WhichSound::Siren);
    co_await engine::WaitForSeconds{rule.wait};
    if (!owner) co_return;
    GameManager* game = GameManager::instance();
    if (isWin) {
        if (game) game->ShowSuccessPanel(success, 1.0f);
    } else {
        if (game) {
            game->SetNewspaperTitle(rule.failTitle, "");
            game->ShowFailPanel(0.0f, false, nullptr);
        }
        if (rule.levelZeroBecomesOne && ZeltaSDK::DataModel::CurrentLevel().Value() == 0)
            ZeltaSDK::DataModel::CurrentLevel().SetValue(1);
    }
    // For the helicopter a win waits 1 s more, while a fail's 0 skips the second wait and restores
    // at once.
    const float after = isWin ? rule.afterWin : rule.afterFail;
    if (after > 0.0f) {
        co_await engine::WaitForSeconds{after};
        if (!owner) co_return;
    }
    if (restore) restore();
    SetTimeScale(1.0f, startFixedDelta);
}

}  // namespace ChaseLevel
