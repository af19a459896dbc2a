/*
 * Runs the turn cycle: StartTurn puts the scene back to stage one, ScoreStop scores the stop
 * itself, and ApplyVerdict turns an interview choice into points and one of the ends. _turnEnded,
 * set by each end and cleared by StartTurn, keeps a late choice from ending a turn twice.
 * playedCount outlives the restart and decides whether a success starts another turn or shows the
 * result.
 */
#include "minigames/traffic/pullover/PullOverManager.h"

#include <fmt/format.h>

#include "core/timers/MHelper.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "flow/game/GameManager.h"
#include "minigames/traffic/pullover/Driver.h"
#include "minigames/traffic/pullover/PullOverCar.h"
#include "minigames/traffic/pullover/PullOverCarController.h"
#include "minigames/traffic/pullover/PullOverCharacter.h"
#include "minigames/traffic/pullover/PullOverDizzyMeter.h"
#include "minigames/traffic/pullover/PullOverRayController.h"
#include "minigames/traffic/pullover/PullOverSlipController.h"
#include "minigames/traffic/pullover/PullOverSpeedIndicator.h"
#include "minigames/traffic/pullover/PullOverSpikeController.h"
#include "minigames/traffic/pullover/PullOverUIController.h"
#include "minigames/traffic/pullover/RoleDistributor.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

namespace Levels::PullOver {

void PullOverManager::Awake() { Singleton<PullOverManager>::Awake(); }

// An inactive manager drops the action instead of postponing it, so a sequence chained through
// here simply stops.
void PullOverManager::After(float seconds, std::function<void()> action) {
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(MHelper::DelayedAction(seconds, std::move(action)));
}

engine::Camera* PullOverManager::Cam(size_t index) const { return index < cams.size() ? cams[index].Get() : nullptr; }

PullOverCharacter* PullOverManager::StoppedCharacter() const {
    Driver* driver = stageTwoDriver ? stageTwoDriver->GetDriver() : nullptr;
    return driver ? driver->GetCharacter() : nullptr;
}

void PullOverManager::SetDriver(PullOverCar* car) { selectedDriver = engine::Ref<PullOverCar>(car); }

// ---- a visit and its turns ---------------------------------------------------------------------

void PullOverManager::OnLevelInit() {
    // Only a new visit clears the count. OnForceRestart leaves it alone, which is how SuccessLevel
    // knows the second turn from the first.
    playedCount = 0;
    StartTurn(false);
}

void PullOverManager::OnForceRestart() { StartTurn(true); }

void PullOverManager::StartTurn(bool secondTurn) {
    if (stageTwoDriver) stageTwoDriver->CloseWindows();
    if (spikeController) spikeController->ResetSpike();
    // Points do not carry over between turns, so the success panel after the second turn shows
    // that turn's score alone.
    playerCurrentPoint = 0.0f;
    currentProcedure = CurrentProcedure::None;
    _foundDangerousItem = false;
    _stopTaken = false;
    _turnEnded = false;
    _turnEnd = "";

    // Covers the radar, interview and search cameras; the fallback at index 3 is left as it is.
    // Restoring the poses undoes the moves made by SetStageTwoCamera, HandSearch and
    // SetArrestScene.
    for (size_t i = 0; i < 3; ++i) {
        engine::Camera* cam = Cam(i);
        if (!cam) continue;
        cam->gameObject().SetActive(false);
        if (i < camTransforms.size()) camTransforms[i].ApplyLocal(cam->transform());
    }
    if (engine::Camera* radar = Cam(0)) radar->gameObject().SetActive(true);

    // An arrest hands the cuffs to the character, so they are hidden and brought back under their
    // own parent before the next turn.
    for (auto& cuff : handcuffs) {
        if (!cuff) continue;
        cuff->gameObject().SetActive(false);
        cuff->SetParent(handcuffParent.Get(), false);
        cuff->SetLocalPosition(engine::Vector3::zero);
    }
    if (!secondTurn && dizzyMeterController) dizzyMeterController->ResetDizzyMeter();

    // The index comes from saved data, so it is checked against the list; a bad one leaves every
    // police car hidden and logs an error.
    const int32_t selected = DataModel::SelectedCar().Value();
    for (auto& model : policeCars)
        if (model) model->SetActive(false);
    if (selected >= 0 && static_cast<size_t>(selected) < policeCars.size() && policeCars[selected]) {
        policeCars[selected]->SetActive(true);
        selectedCarAnimator = engine::Ref<engine::Animator>(policeCars[selected]->GetComponent<engine::Animator>());
    } else {
        engine::Debug::LogError(fmt::format("[PullOver] no police car model for SelectedCar {}", selected), this);
    }
    if (engine::Transform* car = policeCar.Get()) {
        car->SetPosition(policeCarTransform.position);
        car->SetLocalEulerAngles(policeCarTransform.rotation);
    }

    if (RoleDistributor* roles = roleController.Get()) {
        // SuccessLevel has already raised PullOverLevel by the time the second turn starts; that
        // turn takes its day from CurrentLevel instead.
        roles->currentDay = secondTurn ? DataModel::CurrentLevel().Value() : DataModel::PullOverLevel().Value();
        roles->totalWeight = 0;
        if (secondTurn)
            roles->SetTotalWeightForced();
        else
            roles->SetTotalWeight();
    }

    if (UIController) UIController->Restart();
    if (carController) carController->ResetController();
    if (rayController) rayController->OnReset();
    if (_slipController) _slipController->ResetSlip();
}

// ---- scoring and the ends ------------------------------------------------------------------------

void PullOverManager::ScoreStop() {
    // A wrong stop costs nothing but the missed half point and a negative radio call; the turn
    // goes on. The driver is marked as already picked in both cases.
    PullOverCar* car = stageTwoDriver.Get();
    GameManager* game = GameManager::instance();
    if (car && car->shouldBeFined) {
        IncreasePlayerPoint();
        if (game) game->ShowRadioFeedback(RadioFeedback::Positive);
    } else if (game) {
        game->ShowRadioFeedback(RadioFeedback::Negative);
    }
    if (Driver* driver = car ? car->GetDriver() : nullptr) driver->SetIsSelectedPreviously(true);
}

PullOverFacts PullOverManager::StoppedFacts() const {
    // With no stopped car, driver or character the matching facts keep their defaults or false, so
    // the judgement can run without null checks.
    PullOverFacts facts;
    PullOverCar* car = stageTwoDriver.Get();
    Driver* driver = car ? car->GetDriver() : nullptr;
    PullOverCharacter* character = driver ? driver->GetCharacter() : nullptr;
    facts.shouldBeFined = car && car->shouldBeFined;
    facts.isRuner = driver && driver->GetisRunner();
    if (character) {
        facts.drunkness = character->GetDrunkess();
        facts.shouldSearched = character->GetShouldSearched();
    }
    facts.foundDangerousItem = _foundDangerousItem;
    return facts;
}

void PullOverManager::ApplyVerdict(PullOverRules::Choice choice) {
    const PullOverRules::Verdict verdict = PullOverRules::Judge(choice, StoppedFacts());
    // Tested before the points are touched, so a delayed choice that arrives after the end changes
    // neither the score nor PullOverLevel. An accepted fine passes because it does not end the
    // turn.
    if (verdict.outcome != PullOverRules::Outcome::FineAccepted && _turnEnded) {
        engine::Debug::LogWarning("[PullOver] the turn has ended; " + PullOverRules::ChoiceName(choice) + " is ignored", this);
        return;
    }
    // Points come before the outcome because SuccessLevel hands the score to the panel: 0.5 from a
    // right stop plus AddHalf gives 1.0.
    switch (verdict.points) {
        case PullOverRules::Points::AddHalf: IncreasePlayerPoint(); break;
        case PullOverRules::Points::SetOne: playerCurrentPoint = 1.0f; break;
        case PullOverRules::Points::Keep: break;
    }
    switch (verdict.outcome) {
        case PullOverRules::Outcome::FineAccepted:
            if (GameManager* game = GameManager::instance()) game->ShowRadioFeedback(RadioFeedback::Positive);
            break;
        case PullOverRules::Outcome::Success: SuccessLevel(); break;
        case PullOverRules::Outcome::Fail: FailLevel(verdict.cause, verdict.failDelay); break;
        case PullOverRules::Outcome::Chase: ConnectionToChaseLevel(); break;
    }
}

void PullOverManager::SuccessLevel() {
    _turnEnded = true;
    _turnEnd = playedCount >= 1 ? "won" : "turn won";
    DataModel::PullOverLevel().SetValue(DataModel::PullOverLevel().Value() + 1);
    GameManager* game = GameManager::instance();
    if (game) game->ShowRadioFeedback(RadioFeedback::Positive);
    if (playedCount >= 1) {
        if (game) game->ShowSuccessPanel(playerCurrentPoint, 2.0f);
        return;
    }
    // The first success leads to another turn: the cut scene starts at 2.5 s and the reset follows
    // at 3.0 s, half a second into it.
    playedCount += 1;
    engine::Ref<PullOverManager> self(this);
    After(2.5f, [self] {
        if (self && self->UIController) self->UIController->PlayCutScene();
    });
    After(3.0f, [self] {
        if (self) self->OnForceRestart();
    });
}

void PullOverManager::FailLevel(FailNewsTitle failType, float levelFailTime) {
    _turnEnded = true;
    _turnEnd = "lost";
    // A loss moves PullOverLevel on just as a win does, and it is stored even when there is no
    // GameManager to show the panel. playedCount plays no part, so a loss in the first turn ends
    // the visit too.
    DataModel::PullOverLevel().SetValue(DataModel::PullOverLevel().Value() + 1);
    GameManager* game = GameManager::instance();
    if (!game) return;
    game->ShowFailPanel(levelFailTime, true, nullptr);
    game->SetNewspaperTitle(failType, "");
    game->ShowRadioFeedback(RadioFeedback::Negative);
}

void PullOverManager::ConnectionToChaseLevel() {
    _turnEnded = true;
    _turnEnd = "the driver flees: chase";
    DataModel::PullOverLevel().SetValue(DataModel::PullOverLevel().Value() + 1);
    if (GameManager* game = GameManager::instance()) game->ShowRadioFeedback(RadioFeedback::Positive);
    // The half second leaves room for the radio call before the end is requested. The action
    // captures nothing, as it needs only the GameManager.
    After(0.5f, [] {
        if (GameManager* game = GameManager::instance()) game->RequestEndGame(false);
    });
}

// ---- the console's line --------------------------------------------------------------------------

std::string PullOverManager::SpeedBand(int32_t speed) {
    // Tested from the top down, so 85 stops at red and never reaches the yellow test.
    if (speed >= 80) return "red";
    if (speed >= 60) return "yellow";
    return "green";
}

}  // namespace Levels::PullOver
