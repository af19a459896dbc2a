/*
 * Drives one fan in a seating game: a click selects it, SetTargetPosition asks the path finder for
 * a route, and Update walks that route until StopMoving judges the place reached. Init has to run
 * first, as clicks are ignored until its coroutine has settled the fan. The fans share the grid's
 * walkable flags: a standing fan blocks its cell and frees it when it sets off. Outside the
 * tutorial a departing fan raises MoveConfirm, on which the others take up their resting pose.
 * Effects and the flag run in coroutines that check after each wait that the fan still exists.
 */
#include "minigames/stadium/stadium_jam/CharMovements.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMeshPro.h"
#include "engine/time/Time.h"
#include "minigames/stadium/stadium_jam/SelectiveManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamEventManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamMovementManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamSubLevel.h"
#include "minigames/stadium/stadium_jam/StadiumJam_TutorialSelector.h"

namespace {
const engine::Vector3 kStanding{0, 180, 0};

void PlayManagerSound(ZeltaSDK::WhichSound sound) {
    if (auto* sounds = ZeltaSDK::SoundManager::instance()) sounds->Play(sound);
}
}  // namespace

// The state names are hashed once here, and later plays pass only the number.
CharMovements::CharMovements()
    : sitAnimCache(engine::Animator::StringToHash("Sit")),
      idleAnimCache(engine::Animator::StringToHash("Idle")),
      runAnimCache(engine::Animator::StringToHash("Run")),
      flagAnimCache(engine::Animator::StringToHash("Flag")) {}

void CharMovements::OnEnable() {
    engine::Ref<CharMovements> self(this);
    // The listener is filed under `this`, the same key OnDisable removes it by, so a disabled fan
    // no longer reacts to the moves of others.
    StadiumJamEventManager::MoveConfirm.Add(this, [self](CharMovements* ch) {
        if (auto* s = self.Get()) s->MoveConfirm(ch);
    });
}

void CharMovements::OnDisable() { StadiumJamEventManager::MoveConfirm.Remove(this); }

void CharMovements::Init() {
    if (StadiumJamSubLevel* level = subLevelManager.Get()) {
        selectiveManager = level->SelectManager();
        pathManager = level->PathManager();
    }
    // Cleared before the wait in StartMethod, during which OnTriggerStay can set it again if the
    // fan stands at a chair.
    canSit = false;
    StartCoroutine(StartMethod(engine::Ref<CharMovements>(this)));
}

// Takes `self` by value so the coroutine keeps its own ref across the wait. A fan already on its
// target sits whatever canSit says; elsewhere it sits only at a chair.
engine::Routine CharMovements::StartMethod(engine::Ref<CharMovements> self) {
    co_await engine::WaitForSeconds{kPlaceSeconds};
    if (!self) co_return;
    if (engine::Transform* body = self->model.Get()) body->SetLocalEulerAngles(kStanding);
    if (self->OnTarget()) {
        self->IsCorrect = true;
        self->PlayState(self->sitAnimCache);
        self->PlayCelebrateAnimation();
        self->SetMaterial(self->correct);
    } else {
        if (self->canSit) self->PlayState(self->sitAnimCache);
        self->IsCorrect = false;
        self->SetMaterial(self->unselected);
    }
    if (StadiumJamMovementManager* grid = self->pathManager.Get()) grid->SetWalkable(self->GetPosition(), false);
    // Set last, so clicks count only once the fan's cell is blocked and its look is settled.
    self->isInitted = true;
}

bool CharMovements::TutorialPending() const {
    const StadiumJam_TutorialSelector* tutorial = tutorialSelector.Get();
    return tutorial && !tutorial->tutorialComplete;
}

// Compares grid cells, not positions, so standing anywhere within the target cell counts. The
// target's float coordinates are cut to whole numbers, and without a grid the answer is false.
bool CharMovements::OnTarget() const {
    const StadiumJamMovementManager* grid = pathManager.Get();
    if (!grid) return false;
    int32_t cx, cy;
    grid->CellOf(GetPosition(), cx, cy);
    return cx == static_cast<int32_t>(target.x) && cy == static_cast<int32_t>(target.y);
}

void CharMovements::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    // A material that was not assigned leaves the present one in place.
    if (engine::Renderer* body = renderer.Get(); body && material) body->SetSharedMaterial(material);
}

void CharMovements::PlayState(int32_t hash) {
    if (engine::Animator* anim = animator.Get()) anim->Play(hash);
}

void CharMovements::SitOrIdle() { PlayState(canSit ? sitAnimCache : idleAnimCache); }

void CharMovements::OnMouseDown() {
    if (!isInitted) return;
    if (!TutorialPending()) {
        if (SelectiveManager* selection = selectiveManager.Get()) selection->SelectChar(this);
        PlayManagerSound(ZeltaSDK::WhichSound::StadiumSelect);
        SetMaterial(selected);
        return;
    }
    // TutorialPending has just returned true, which it does only for a live selector, so the
    // pointer needs no test.
    StadiumJam_TutorialSelector* tutorial = tutorialSelector.Get();
    if (tutorial->Check(this)) {
        tutorial->TutorClick(this);
        PlayManagerSound(ZeltaSDK::WhichSound::StadiumSelect);
    }
}

void CharMovements::OnMouseOver() {
    if (!isInitted) return;
    if (SelectiveManager* selection = selectiveManager.Get()) selection->isConfirmOverlapChar = true;
}

void CharMovements::OnMouseExit() {
    if (!isInitted) return;
    if (SelectiveManager* selection = selectiveManager.Get()) selection->isConfirmOverlapChar = false;
}

void CharMovements::OnTriggerStay(engine::Collider& other) {
    // Stay reports repeat while the colliders touch, so if leaving one chair clears the flag while
    // another is still touched, the next report sets it again.
    if (other.gameObject().CompareTag(kChairTag)) canSit = true;
}

void CharMovements::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(kChairTag)) canSit = false;
}

// Outside the tutorial any reachable place starts a walk; during it, only the fan's own target
// cell does. The route is searched before any walkable flag changes, so a failed search leaves the
// grid as it was.
void CharMovements::SetTargetPosition(engine::Vector3 targetPosition) {
    StadiumJamMovementManager* grid = pathManager.Get();
    StadiumJamSubLevel* level = subLevelManager.Get();
    if (!grid || !level) return;
    currentPathIndex = 0;
    isMoving = true;
    grid->CellOf(GetPosition(), x, z);
    std::optional<std::vector<engine::Vector3>> route;
    if (Halvo_Pathfinding* finder = grid->PathFinding()) route = finder->FindPath(GetPosition(), targetPosition);
    footSteps = 0.0f;
    pathVectorList = route;
    // A celebration may have left the flag showing.
    if (engine::GameObject* flag = flagObject.Get(); flag && flag->activeSelf()) flag->SetActive(false);

    if (!TutorialPending()) {
        if (!pathVectorList) {
            FailedTap();
            return;
        }
        // The start cell is freed before the destination is blocked, so when both are the same
        // cell it ends up blocked. Claiming the destination now keeps it from counting as free
        // during the walk.
        grid->SetWalkable(GetPosition(), true);
        grid->SetWalkable(targetPosition, false);
        BeginWalk(true);
        return;
    }
    int32_t tapX, tapY;
    grid->CellOf(targetPosition, tapX, tapY);
    // A tap elsewhere is ignored without a failure effect. Clearing isMoving is enough to keep
    // Update off the route that was found.
    if (tapX != static_cast<int32_t>(target.x) || tapY != static_cast<int32_t>(target.y)) {
        isMoving = false;
        return;
    }
    // The seat no route reaches: a failed tap, and the tutorial stays.
    if (!pathVectorList) {
        FailedTap();
        return;
    }
    tutorialSelector->TutorClickEnd();
    // Only the start cell is freed here; StopMoving blocks the cell the fan arrives at.
    grid->SetWalkable(GetPosition(), true);
    BeginWalk(false);
}

void CharMovements::BeginWalk(bool confirm) {
    // With more than one point the first is dropped and the walk heads for the second. A single
    // point is kept, because Update returns early on an empty route and the walk would never end.
    if (pathVectorList->size() > 1) pathVectorList->erase(pathVectorList->begin());
    PlayState(runAnimCache);
    if (StadiumJamSubLevel* level = subLevelManager.Get()) level->SetMoveCount();
    if (!confirm) return;
    // Sent after the run state has begun; this fan's own MoveConfirm ignores the event, so the run
    // is not replaced by a resting pose.
    StadiumJamEventManager::InvokeMoveConfirm(this);
    if (SelectiveManager* selection = selectiveManager.Get()) selection->ResetSelected();
}

void CharMovements::FailedTap() {
    // StopMoving clears the isMoving flag that SetTargetPosition set before the search. The idle
    // state is played last and so overrides the pose StopMoving picked.
    StopMoving();
    PlayExperission(false, 0.5f);
    PlayState(idleAnimCache);
}

void CharMovements::Update() {
    if (!isMoving || !pathVectorList || pathVectorList->empty()) return;
    const auto& route = *pathVectorList;
    // The index is capped at the last point, and the route is known not to be empty here.
    const engine::Vector3 p = route[static_cast<size_t>(std::min<int32_t>(currentPathIndex, static_cast<int32_t>(route.size()) - 1))];
    const engine::Vector3 here = GetPosition();
    const float distance = engine::Vector3::Distance(here, p);
    if (distance > kArrivalDistance) {
        if (engine::Transform* body = model.Get()) body->LookAt(p);
        // Never past the point: a long frame lands on it instead of circling it.
        const float step = std::min(speed * engine::Time::deltaTime(), distance);
        // The offset divided by its length is the direction. With 0.3 left and a frame's travel of
        // 0.5, the step is 0.3 and the fan lands on the point.
        transform().SetPosition(here + (p - here) / distance * step);
        // Counts the walking seconds since the last footstep sound.
        footSteps += engine::Time::deltaTime();
        if (footSteps > kFootStepSeconds) {
            StadiumJamEventManager::InvokePlaySoundRandomPitch("FootStep");
            footSteps = 0.0f;
        }
        return;
    }
    // Reaching a point uses up the frame without moving; the next frame heads for the following
    // point.
    ++currentPathIndex;
    if (StadiumJamMovementManager* grid = pathManager.Get()) grid->CellOf(here, x, z);
    if (currentPathIndex >= static_cast<int32_t>(route.size())) {
        // StopMoving resets the list `route` refers to, so `route` must not be read after this
        // call.
        StopMoving();
        footSteps = 0.0f;
    }
}

// Ends a walk or a failed tap: it settles the pose, blocks the cell the fan stands on and judges
// the place. The position must be final by now, because both the block and the judgement use it.
void CharMovements::StopMoving() {
    if (engine::Transform* body = model.Get()) body->SetLocalEulerAngles(kStanding);
    SitOrIdle();
    pathVectorList.reset();
    isMoving = false;
    if (StadiumJamMovementManager* grid = pathManager.Get()) grid->SetWalkable(GetPosition(), false);
    if (OnTarget()) {
        IsCorrect = true;
        PlayExperission(true, 0.5f);
        PlayCelebrateAnimation();
        SetMaterial(correct);
        PlayManagerSound(ZeltaSDK::WhichSound::StadiumCorrect);
    } else {
        PlayExperission(false, 1.0f);
        IsCorrect = false;
        SetMaterial(unselected);
    }
    // Runs last, once IsCorrect holds the new result.
    if (StadiumJamSubLevel* level = subLevelManager.Get()) level->CheckStatus();
}

// Works the state out again from the fan's cell, undoing the selected look without sound or
// effects.
void CharMovements::ResetColor() {
    if (pathManager && OnTarget()) {
        IsCorrect = true;
        SetMaterial(correct);
    } else {
        IsCorrect = false;
        SetMaterial(unselected);
    }
}

void CharMovements::MoveConfirm(CharMovements* ch) {
    // The fan that is setting off has to keep its run animation.
    if (ch == this) return;
    if (canSit) {
        PlayState(sitAnimCache);
        PlayCelebrateAnimation();
    } else {
        PlayState(idleAnimCache);
    }
}

void CharMovements::PlayExperission(bool happy, float delay) {
    const int32_t roll = engine::Random::Range(0, 100);
    // A happy effect plays on every roll, an unhappy one only on rolls up to 50.
    if (!happy && roll > 50) return;
    // Happy effects are drawn from index 0 upward and unhappy ones from index 3, so the order of
    // `effects` matters.
    const int32_t k = happy ? engine::Random::Range(0, 3) : engine::Random::Range(3, 6);
    StartCoroutine(PlayEffects(engine::Ref<CharMovements>(this), k, delay));
}

engine::Routine CharMovements::PlayEffects(engine::Ref<CharMovements> self, int32_t k, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (!self) co_return;
    engine::ParticleSystem* effect = self->effects[static_cast<size_t>(k)].Get();
    if (!effect) co_return;
    effect->gameObject().SetActive(true);
    effect->Play();
    co_await engine::WaitForSeconds{1.0f};
    if (!self) co_return;
    // Looked up again because the effect may have been destroyed during the wait, even if the fan
    // was not.
    effect = self->effects[static_cast<size_t>(k)].Get();
    if (!effect) co_return;
    effect->Stop();
    effect->Clear();
    effect->gameObject().SetActive(false);
}

void CharMovements::PlayCelebrateAnimation() {
    if (engine::Random::Range(0, 100) <= 30) StartCoroutine(PlayAnimation(engine::Ref<CharMovements>(this)));
}

engine::Routine CharMovements::PlayAnimation(engine::Ref<CharMovements> self) {
    co_await engine::WaitForSeconds{engine::Random::Range(0.1f, 0.35f)};
    if (!self) co_return;
    self->PlayState(self->flagAnimCache);
    if (engine::GameObject* flag = self->flagObject.Get()) flag->SetActive(true);
    // Polls every 0.1 s; the test of `self` comes first, so a destroyed fan ends the loop before
    // it is used.
    while (self && self->AnimationStatus() < 0.25f) {
        co_await engine::WaitForSeconds{0.1f};
    }
    if (!self) co_return;
    if (engine::GameObject* flag = self->flagObject.Get()) flag->SetActive(false);
    // canSit is read now, after the waits, so the pose fits where the fan stands at the end.
    self->SitOrIdle();
}

float CharMovements::AnimationStatus() const {
    const engine::Animator* anim = animator.Get();
    // A missing animator, like a state of zero length, reports 1, which ends the loop in
    // PlayAnimation at once.
    if (!anim) return 1.0f;
    const auto info = anim->GetCurrentAnimatorStateInfo(0);
    return info.length > 0.0f ? info.normalizedTime / info.length : 1.0f;
}

engine::Vector3 CharMovements::GetPosition() const { return transform().position(); }

engine::Vector2 CharMovements::GetXYPosition() const {
    // Stays (0, 0) when there is no grid, which cannot be told from the real cell (0, 0).
    int32_t cx = 0, cy = 0;
    if (const StadiumJamMovementManager* grid = pathManager.Get()) grid->CellOf(GetPosition(), cx, cy);
    return {static_cast<float>(cx), static_cast<float>(cy)};
}

void CharMovements::ChangeOutlineColor(engine::Material& material, engine::Color colour, float width) {
    material.SetColor("_OutlineColor", colour);
    material.SetFloat("_OutlineWidth", width);
}

std::string CharMovements::Label() const {
    const engine::TextMeshPro* text = textMesh.Get();
    return text ? text->text() : std::string();
}

std::string CharMovements::StateName() const {
    // Walking outranks selection, and selection outranks the seat's result.
    if (isMoving) return "walking";
    const SelectiveManager* selection = selectiveManager.Get();
    if (selection && selection->SelectedCharMovements() == this) return "selected";
    return IsCorrect ? "seated" : "off";
}

// Keeps the pooled parent for OnObjectDestroy to return to. The fan then needs Init again, since
// StartMethod is what sets isInitted.
void CharMovements::OnObjectSpawn(StadiumJamPoolSystem* pool, engine::Transform* pooledParent, std::function<void()>,
                                  std::function<void()>) {
    poolsystem = pool;
    oldParent = pooledParent;
    // A fan taken back in the middle of a walk starts standing, with nothing left to walk or show;
    // and it answers only once placed again, or a walk begun before its place is taken would leave
    // the start cell blocked behind it.
    StopAllCoroutines();
    isInitted = false;
    isMoving = false;
    pathVectorList.reset();
    currentPathIndex = 0;
    if (engine::GameObject* flag = flagObject.Get()) flag->SetActive(false);
}

void CharMovements::OnObjectDestroy() {
    // If the old parent is gone the fan stays where it is in the hierarchy, but it is still
    // switched off.
    if (engine::Transform* home = oldParent.Get()) transform().SetParent(home, false);
    gameObject().SetActive(false);
}
