/*
 * Moves the officer through a level and decides when it ends. OnLevelInit prepares skin, dog,
 * drags and road but leaves him standing; OnCloseTutorial starts the patrol. While isActive is
 * set, Update steps the mover and the two gaze drags, then checks completedAmount: a patrol ends
 * with the success panel, a chase with Jump. OnArrest switches to the run path and halts him, and
 * OnLevelContinuePressed sets him running. Swipes go to the CharCatherController, whose misses
 * come back in dodgeFailCounter and decide the chase's result.
 */
#include "minigames/traffic/streetcop/CharController.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/Rig.h"
#include "engine/anim/RigBuilder.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/DelayedCall.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/CharCatherController.h"
#include "minigames/traffic/streetcop/PoliceMovementRoadController.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"
#include "minigames/traffic/streetcop/SwipeDetector.h"
#include "persistence/DataModel.h"
#include "progression/QuestSystem.h"

using ZeltaSDK::DataModel;
using MoreUtils::DragMovement;

namespace CopPatrol {

namespace {
// Gives null for an empty list or an unset slot, so callers have to check. With three entries,
// index 5 or -1 gives entry 0.
engine::Animator* At(const std::vector<engine::Ref<engine::Animator>>& list, int32_t index) {
    if (list.empty()) return nullptr;
    // A persisted index past the list (a skin of a later build) falls back to the first.
    if (index < 0 || index >= static_cast<int32_t>(list.size())) index = 0;
    return list[static_cast<size_t>(index)].Get();
}
}  // namespace

// The order matters: skins and dogs are all hidden before the selected ones are shown, and the aim
// objects are placed before their positions are used as drag limits.
void CharController::OnLevelInit() {
    isJumped = false;
    lastNpcFill = 1.0f;
    dodgeFailCounter = 0;
    onRun = false;
    instance_ = this;
    auto* horizontal = horizontalDragObject.Get();
    auto* vertical = verticalDragObject.Get();
    if (horizontal) horizontal->SetLocalPosition({0.0f, 2.78f, 7.34f});
    if (vertical) vertical->SetLocalPosition(engine::Vector3::zero);
    // The height just set, 2.78, serves as both the lower and upper y limit of the horizontal
    // drag, which pins it to sideways movement. stableXPos does the same for the vertical drag's
    // x.
    stableYPos = horizontal ? horizontal->localPosition().y : 0.0f;
    stableXPos = vertical ? vertical->localPosition().x : 0.0f;
    if (auto* mover = policeMover.Get()) mover->OnLevelReset();

    if (auto* holder = policeHolder.Get())
        for (size_t i = 0; i < holder->childCount(); ++i) holder->GetChild(i)->gameObject().SetActive(false);
    // Cleared so that a second start does not append the dogs again. A child without an Animator
    // still adds a null entry, which keeps the index equal to the child's position.
    dogAnimators.clear();
    if (auto* dogs = dogHolder.Get())
        for (size_t i = 0; i < dogs->childCount(); ++i) {
            engine::GameObject& dog = dogs->GetChild(i)->gameObject();
            dogAnimators.emplace_back(dog.GetComponent<engine::Animator>());
            dog.SetActive(false);
        }
    if (auto* undercover = disguesedPolice.Get()) undercover->gameObject().SetActive(false);

    // Rebuilt at every start, which also discards limits set through ReSetHorizontalMinMax. The
    // vertical drag below is built once and kept.
    if (horizontal)
        horizontalDragMovement = std::make_unique<DragMovement>(horizontal, horizontalMinMax.x, horizontalMinMax.y, stableYPos,
                                                                stableYPos, interpolationDivider, interpolationSpeed,
                                                                DragMovement::MovementType::XY);
    if (vertical && !verticalDragMovement)
        verticalDragMovement = std::make_unique<DragMovement>(vertical, stableXPos, stableXPos, verticalMinMax.x, verticalMinMax.y,
                                                              interpolationDivider, interpolationSpeed, DragMovement::MovementType::XY);

    // Stays off during the patrol; OnArrest switches it on for the chase.
    if (auto* run = myRunCollider.Get()) run->SetEnabled(false);
    currentPoliceAnimator = At(policeAnimators, DataModel::SelectedCharacter().Value());
    currentDogAnimator = At(dogAnimators, DataModel::SelectedDog().Value());
    if (auto* skin = currentPoliceAnimator.Get()) skin->gameObject().SetActive(true);
    if (auto* dog = currentDogAnimator.Get()) {
        dog->gameObject().SetActive(true);
        dog->SetSpeed(1.0f);
    }
    GetCharHips();

    SetActive(false);
    SetSpeedStatus(0);
    if (auto* mover = policeMover.Get()) mover->MoveOnPath();
    // SetActive(false) returns before it reaches the locks, so those left by an earlier OnArrest
    // are released here.
    if (horizontalDragMovement) horizontalDragMovement->isInputLocked = false;
    if (verticalDragMovement) verticalDragMovement->isInputLocked = false;

    currentCharCatherController = GetComponent<CharCatherController>();
    if (auto* catcher = currentCharCatherController.Get()) {
        // The animator goes in before the INIT call, which would otherwise look for one on the
        // first child.
        catcher->SetCharAnimator(currentPoliceAnimator.Get());
        catcher->OnCharCatcherINIT();
    }
    if (auto* dog = currentDogAnimator.Get()) dog->Play("Idle");
    if (auto* swipe = swipeDetector.Get()) swipe->OnInit(this);
    auto* root = StreetCop_GameManager::Instance();
    if (root && !root->isCarTicket)
        if (auto* skin = currentPoliceAnimator.Get()) skin->Play("Idle");
}

void CharController::OnLevelReset() {
    StopAllCoroutines();
    isActive = false;
    onRun = false;
    if (auto* swipe = swipeDetector.Get()) swipe->isActive = false;
    if (auto* mover = policeMover.Get()) mover->OnLevelReset();
}

// The check keeps an officer destroyed late from clearing the instance of one that was initialised
// after him.
void CharController::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

// Switching off only stops the officer and his mover. Switching on also releases the drag locks
// and runs one step at once instead of waiting for the next Update, so speed and path should be
// set before the call.
void CharController::SetActive(bool value) {
    isActive = value;
    auto* mover = policeMover.Get();
    if (mover) mover->isActive = value;
    if (!value) return;
    if (horizontalDragMovement) horizontalDragMovement->isInputLocked = false;
    if (verticalDragMovement) verticalDragMovement->isInputLocked = false;
    if (mover) mover->MyUpdate();
    for (auto* drag : {horizontalDragMovement.get(), verticalDragMovement.get()})
        if (drag) {
            drag->MyUpdate();
            drag->MyFixedUpdate();
        }
}

// Status 0 stops, 1 eases towards the minimum speed and 2 jumps to the maximum; another value
// applies the current speed again. The result goes to the mover, the walk animation and the dog
// together, so a caller that wants different values must set them afterwards.
void CharController::SetSpeedStatus(int32_t status) {
    float speed = tempMoveSpeed;
    if (status == 0) {
        tempMoveSpeed = 0.0f;
        speed = 0.0f;
    } else if (status == 1) {
        // Covers one frame's share of the way, so it has to be called every frame. With a frame of
        // 0.02 s the factor is 0.04, and a speed of 2.0 with a minimum of 1.0 becomes 1.96. The
        // clamp keeps a long frame from overshooting the minimum.
        tempMoveSpeed = engine::Mathf::Lerp(tempMoveSpeed, tempMoveMinSpeed, engine::Mathf::Clamp01(2.0f * engine::Time::deltaTime()));
        speed = tempMoveSpeed;
    } else if (status == 2) {
        tempMoveSpeed = tempMoveMaxSpeed;
        speed = tempMoveMaxSpeed;
    }
    if (auto* mover = policeMover.Get()) mover->currentSpeed = speed;
    // The factor is 0.325, so the default full speed of 2.0 gives a walk value of 0.65.
    SetWalkAnimation(speed * kWalkAnimFactor);
    if (auto* dog = currentDogAnimator.Get()) dog->SetSpeed(tempMoveSpeed * kWalkAnimFactor);
}

void CharController::SetWalkAnimation(float value) {
    if (auto* skin = currentPoliceAnimator.Get()) skin->SetFloat("Multiplayer_Walk", value);
}

void CharController::OnCloseTutorial() {
    if (auto* skin = currentPoliceAnimator.Get()) skin->Play("Walk");
    SetSpeedStatus(2);
    SetActive(true);
    if (auto* dog = currentDogAnimator.Get()) {
        dog->CrossFadeInFixedTime("Walk", 0.33f);
        // Replaces the slower playback rate that SetSpeedStatus has just given the dog.
        dog->SetSpeed(1.0f);
    }
}

// Swaps the skin for the undercover one, or does nothing if none is set. currentPoliceAnimator
// changes before SetSpeedStatus(0), so the zero walk value reaches the new skin. The catcher is
// initialised again and forgets its hits, while dodgeFailCounter is kept.
void CharController::DisgueseCurrentPolice() {
    auto* undercover = disguesedPolice.Get();
    if (!undercover) return;
    if (auto* skin = currentPoliceAnimator.Get()) skin->gameObject().SetActive(false);
    undercover->gameObject().SetActive(true);
    currentPoliceAnimator = undercover;
    if (auto* catcher = currentCharCatherController.Get()) {
        catcher->SetCharAnimator(undercover);
        catcher->OnCharCatcherINIT();
    }
    undercover->Play("Turn");
    if (auto* dust = dustEffect.Get(); dust && charHips) {
        dust->transform().SetPosition(charHips->position());
        dust->Play();
    }
    SetSpeedStatus(0);
}

// Looks at the skin's direct children only. Without a match charHips stays null, and the dust
// effects that need its position are skipped.
void CharController::GetCharHips() {
    charHips = nullptr;
    auto* skin = currentPoliceAnimator.Get();
    if (!skin) return;
    for (size_t i = 0; i < skin->transform().childCount(); ++i) {
        engine::Transform* child = skin->transform().GetChild(i);
        if (child->gameObject().name == "mixamorig:Hips") charHips = child;
    }
}

// Needs the stableYPos from OnLevelInit, which again pins the height; the old drag object is
// destroyed, so no pointer to it may be kept.
void CharController::ReSetHorizontalMinMax(float min, float max) {
    if (auto* horizontal = horizontalDragObject.Get())
        horizontalDragMovement = std::make_unique<DragMovement>(horizontal, min, max, stableYPos, stableYPos, interpolationDivider,
                                                                interpolationSpeed, DragMovement::MovementType::XY);
}

void CharController::ReAssignRigValues() {
    // A rig that already has weight is left as it is. OnArrest sets the weight to 0, after which
    // this method can set it up again.
    if (currentCharRig && currentCharRig->weight() > 0.0f) return;
    auto* skin = At(policeAnimators, DataModel::SelectedCharacter().Value());
    auto* builder = skin ? skin->GetComponent<engine::RigBuilder>() : nullptr;
    if (!builder || builder->layers.empty() || !builder->layers.front().rig) return;
    engine::Rig* rig = builder->layers.front().rig.Get();
    currentCharRig = rig;
    rig->SetWeight(1.0f);
    engine::Transform& rigTransform = rig->transform();
    // Depends on the order of the rig's children: the aim constraint is child 0 and the arm
    // constraint child 1.
    if (rigTransform.childCount() > 1)
        if (auto* ik = rigTransform.GetChild(1)->gameObject().GetComponent<engine::TwoBoneIKConstraint>()) {
            ik->SetWeight(1.0f);
            ik->data().hintWeight = 1.0f;
            ik->data().targetPositionWeight = 1.0f;
            ik->data().targetRotationWeight = 1.0f;
        }
    if (rigTransform.childCount() > 0)
        if (auto* aim = rigTransform.GetChild(0)->gameObject().GetComponent<engine::MultiAimConstraint>()) {
            aim->SetWeight(1.0f);
            // Emptied first, so that repeated calls leave a single source instead of adding the
            // same aim object again.
            aim->data().sourceObjects.Clear();
            aim->data().sourceObjects.Add({verticalDragObject, 1.0f});
            aim->data().limits = {-180.0f, 180.0f};
        }
}

void CharController::Update() {
    if (!isActive) return;
    auto* mover = policeMover.Get();
    if (mover) mover->MyUpdate();
    if (horizontalDragMovement) horizontalDragMovement->MyUpdate();
    if (verticalDragMovement) verticalDragMovement->MyUpdate();
    if (!mover) return;
    // During a chase the patrol's end test below is skipped. Jump clears onRun, so it is called
    // once per chase.
    if (onRun) {
        if (mover->completedAmount >= completedCheckAmount) Jump();
        return;
    }
    // The patrol ends at the road's end or at lastNpcFill, whichever comes first: with 0.8 it ends
    // at 80 percent. isJumped blocks this after a chase, when he is still moving through his leap
    // and Jump has already asked for the panel.
    if (!isJumped && (mover->completedAmount >= 1.0f || mover->completedAmount >= lastNpcFill)) {
        // Switched off before the panel is requested, so the next frame does not request it again.
        isActive = false;
        if (mover) mover->isActive = false;
        if (auto* game = GameManager::instance()) game->ShowSuccessPanel(StreetCop_UIManager::GetSuccessAmount(), 1.0f);
    }
}

void CharController::FixedUpdate() {
    if (!isActive) return;
    if (horizontalDragMovement) horizontalDragMovement->MyFixedUpdate();
    if (verticalDragMovement) verticalDragMovement->MyFixedUpdate();
}

// ---- the chase ----

void CharController::OnArrest() {
    // Set while the officer is about to be halted: Update returns on isActive, so the chase does
    // not advance until OnLevelContinuePressed.
    onRun = true;
    if (auto* swipe = swipeDetector.Get()) swipe->isActive = true;
    auto* mover = policeMover.Get();
    if (mover) mover->SetRunPath();
    SetSpeedStatus(2);
    // SetSpeedStatus(2) has just stored the walking maximum, so the chase speed has to be written
    // after it, here and in the mover.
    tempMoveSpeed = kChaseSpeed;
    if (mover) mover->currentSpeed = kChaseSpeed;
    SetActive(false);
    if (horizontalDragMovement) horizontalDragMovement->isInputLocked = true;
    if (verticalDragMovement) verticalDragMovement->isInputLocked = true;
    // An older slow-down must end first, or two would write the speed in the same frames.
    engine::StopDelayedCall(*this, coCurrentRunRoutine);
    if (auto* run = myRunCollider.Get()) run->SetEnabled(true);
    coCurrentRunRoutine = StartCoroutine(ArrestSlowdown(engine::Ref<CharController>(this)));
    // Gives the upper body back to the run animation, which the aim constraints would otherwise
    // override.
    if (auto* rig = currentCharRig.Get()) rig->SetWeight(0.0f);
    if (auto* catcher = currentCharCatherController.Get()) catcher->OnCharCatcherStart();
    if (auto* dog = currentDogAnimator.Get()) dog->gameObject().SetActive(false);
}

// Falls linearly to zero over 0.75 s: after 0.375 s a is 0.5 and the mover's speed 5. The officer
// can be destroyed while this waits for a frame, so self is tested again before each use.
engine::Routine CharController::ArrestSlowdown(engine::Ref<CharController> self) {
    float elapsed = 0.0f;
    while (self && elapsed < kArrestSlowdown) {
        const float a = 1.0f - elapsed / kArrestSlowdown;
        if (auto* mover = self->policeMover.Get()) mover->currentSpeed = kChaseSpeed * a;
        self->SetWalkAnimation(a);
        if (auto* dog = self->currentDogAnimator.Get()) dog->SetSpeed(a);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The loop stops before a reaches zero, so the walk value is set to exactly 0 here.
    if (self) self->SetWalkAnimation(0.0f);
}

void CharController::OnLevelContinuePressed() {
    // A chase chosen before the arrest's slow-down has run out must not be stopped by its last step.
    engine::StopDelayedCall(*this, coCurrentRunRoutine);
    SetSpeedStatus(2);
    tempMoveSpeed = kChaseSpeed;
    if (auto* mover = policeMover.Get()) mover->currentSpeed = kChaseSpeed;
    // SetSpeedStatus(2) left the walking rates in the animators; these lines replace them with
    // full rate, and SetActive(true) comes last because it moves him at once.
    SetWalkAnimation(1.0f);
    if (auto* dog = currentDogAnimator.Get()) {
        dog->Play("Walk");
        dog->SetSpeed(1.0f);
    }
    SetActive(true);
}

void CharController::PlayDodgeAnim(SwiperDir dir) {
    // The 0.5 s is how long further swipes are ignored outside the tutorial.
    if (auto* catcher = currentCharCatherController.Get()) catcher->SetPoliceSwipe(dir, 0.5f);
}

float CharController::ChaseScore(int32_t fails) {
    // Uses the same limit as the escape test in Jump, so a caught suspect scores above zero: two
    // misses give 1 - 2/3, about 0.333.
    if (fails >= kFailsToEscape) return 0.0f;
    return engine::Mathf::Clamp01(1.0f - static_cast<float>(fails) / 3.0f);
}

void CharController::StopAndDust() {
    SetActive(false);
    if (auto* dust = dustEffect.Get(); dust && charHips) {
        dust->transform().SetPosition(charHips->position());
        dust->Play();
    }
}

// Reached from Update, which keeps running afterwards: isActive stays set so that the mover
// carries him through the leap until StopAndDust halts him.
void CharController::Jump() {
    onRun = false;
    // Down from the chase speed of 10 for the leap itself.
    if (auto* mover = policeMover.Get()) mover->currentSpeed = 3.0f;
    if (auto* catcher = currentCharCatherController.Get()) catcher->SetJump();
    isJumped = true;
    if (auto* swipe = swipeDetector.Get()) swipe->isActive = false;
    auto* game = GameManager::instance();
    engine::Ref<CharController> self(this);
    if (dodgeFailCounter >= kFailsToEscape) {
        if (auto* cam = CamController::Instance()) cam->SetToJumpFail();
        if (game) game->ShowSuccessPanel(0.0f, 2.0f);
        // He may be gone when the delay ends, hence the reference tested inside the call instead
        // of a bare this.
        engine::StartDelayedCall(*this, 1.0f, [self] {
            if (!self) return;
            self->StopAndDust();
            ZeltaSDK::Helper::Vibrate(VibrationType::Medium);
        });
        return;
    }
    // Reached only after a catch, so an escape does not count for the quest.
    if (auto* quests = ZeltaSDK::QuestSystem::Instance()) quests->LogQuest(ZeltaSDK::QuestEnum::QuestID_13);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::Attack);
    // jumpDustTimer sets how long the leap moves him, and should match the length of the catch
    // animation.
    engine::StartDelayedCall(*this, jumpDustTimer, [self] {
        if (self) self->StopAndDust();
    });
    if (auto* root = StreetCop_GameManager::Instance()) root->StopLoopSound();
    if (auto* cam = CamController::Instance()) cam->SetToJumpCatch();
    if (game) game->ShowSuccessPanel(ChaseScore(dodgeFailCounter), 1.5f);
}

}  // namespace CopPatrol
