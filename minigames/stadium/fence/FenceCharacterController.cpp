/*
 * Runs the crowd walkers and the selected officer of the fence push. A reset shows the officer,
 * draws two team numbers and puts the walkers back in the pool. SpawnPeople then draws a pool
 * index by weighted roll, starts that walker if it is idle and dresses it through the selector at
 * the same index. A started walker moves itself each fixed step until a trigger fells it or takes
 * it out of play. Officer lookups all go through Selected(), so they agree on one index.
 */
#include "minigames/stadium/fence/FenceCharacterController.h"

#include <string>

#include "core/runtime/ZeltaLogger.h"
#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "persistence/DataModel.h"

namespace FenceLevel {

using Zelta::Utils::ZeltaLogger;

namespace {
// The position of each name is the numeric value of its FenceAnimationStates entry. Awake hashes
// the names in this order and StateName reads them by the same index, so reordering one side alone
// plays the wrong clip.
constexpr const char* kStateNames[10] = {"Idle", "Arm", "Sweat", "Rest", "Push", "PushHard", "Taunt", "Death", "Victory0", "Victory1"};
}

// ---- walkers --------------------------------------------------------------------------------------

void FencePeopleBehaviours::Awake() {
    if (!animator) animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void FencePeopleBehaviours::FixedUpdate() {
    if (!canMove) return;
    // The fixed step scales moveSpeed, so the values in kSpeeds are units per second.
    transform().SetPosition(transform().position() + engine::Vector3::right * (moveSpeed * engine::Time::fixedDeltaTime()));
}

// Does nothing for an active walker. That includes a fallen one, which stays active and keeps its
// pool place until Reseting turns it off.
void FencePeopleBehaviours::Spawn(engine::Vector3 startPos) {
    if (gameObject().activeSelf()) return;
    // One draw from 0 to 3 ties clip, speed and lane together: 2 gives "Walk2" at speed 2.0,
    // shifted 1.0 along z from startPos.
    const int32_t v = engine::Random::Range(0, 4);
    gait = v;
    moveSpeed = kSpeeds[v];
    fallen_ = false;
    gameObject().SetActive(true);
    if (animator) animator->CrossFadeInFixedTime("Walk" + std::to_string(v), 0.1f);
    transform().SetPosition(startPos + engine::Vector3(0, 0, kOffsets[v]));
    canMove = true;
}

void FencePeopleBehaviours::OnTriggerEnter(engine::Collider& other) {
    if (!gameObject().activeSelf()) return;
    if (other.CompareTag("Enemy")) {
        const auto* mesh = other.GetComponent<engine::MeshRenderer>();
        // An obstacle whose mesh is still hidden lets the walker pass; it fells walkers only once
        // its renderer is enabled, as AutoOpener does on touch.
        if (mesh && mesh->enabled()) {
            if (animator) animator->CrossFadeInFixedTime("Death", 0.1f);
            canMove = false;
            fallen_ = true;
        }
    } else if (other.CompareTag("Finish")) {
        // Deactivating is what returns the walker to the pool, since Spawn accepts only inactive
        // ones.
        canMove = false;
        gameObject().SetActive(false);
    }
}

// Enables the renderer of the touched obstacle, not its own. From then on the obstacle also fells
// walkers that enter it.
void AutoOpener::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Enemy")) return;
    if (auto* mesh = other.GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(true);
}

// ---- the officer and the crowd --------------------------------------------------------------------

void FenceCharacterController::Awake() {
    for (size_t i = 0; i < hashes_.size(); ++i) hashes_[i] = engine::Animator::StringToHash(kStateNames[i]);
}

const char* FenceCharacterController::StateName(FenceAnimationStates state) {
    const auto i = static_cast<int32_t>(state);
    return i >= 0 && i < 10 ? kStateNames[i] : "none";
}

// Falls back to 0 for a stored character outside the officer list: with 12 officers, 12 or -1
// becomes 0. An empty list gives 0 too, so callers check the bounds of their own list before
// indexing.
int32_t FenceCharacterController::Selected() const {
    const int32_t sel = ZeltaSDK::DataModel::SelectedCharacter().Value();
    const int32_t count = static_cast<int32_t>(characterGameobjects.size());
    return sel >= 0 && sel < count ? sel : 0;
}

void FenceCharacterController::Reseting() {
    OpenSelectedPolice();
    DecideTeams();
    // The first walker after a reset wears randTeams[0], the second randTeams[1].
    teamSelect = 0;
    for (const auto& walker : immiPeople)
        if (walker) {
            walker->canMove = false;
            walker->gameObject().SetActive(false);
        }
    transform().SetPosition({0, 0, 0.5f});
}

// A repeated request returns early, so callers may ask every frame without restarting the fade.
// The state is stored before the checks below, so it is remembered even when no animator can play
// it.
void FenceCharacterController::PlayAnimation(FenceAnimationStates state, float fadeTime) {
    if (state == animState) return;
    animState = state;
    const auto i = static_cast<int32_t>(state);
    if (i < 0 || i >= 10) return;
    const int32_t sel = Selected();
    engine::Animator* animator = static_cast<size_t>(sel) < fenceAniamtors.size() ? fenceAniamtors[sel].Get() : nullptr;
    if (animator) animator->CrossFadeInFixedTime(hashes_[static_cast<size_t>(i)], fadeTime);
}

// Returns a pointer into characterBodies, or null when that list is shorter than the officer list.
// Resizing the vector makes the pointer invalid.
const CharacterBodyParts* FenceCharacterController::GetMeshRenderer() const {
    const int32_t sel = Selected();
    return static_cast<size_t>(sel) < characterBodies.size() ? &characterBodies[static_cast<size_t>(sel)] : nullptr;
}

engine::Transform* FenceCharacterController::GetHead() const {
    const int32_t sel = Selected();
    return static_cast<size_t>(sel) < heads.size() ? heads[static_cast<size_t>(sel)].Get() : nullptr;
}

void FenceCharacterController::OpenSelectedPolice() {
    const int32_t stored = ZeltaSDK::DataModel::SelectedCharacter().Value();
    const int32_t sel = Selected();
    // The two differ only when Selected() had to fall back.
    if (sel != stored)
        ZeltaLogger::LogWarning("Fence: no officer for character " + std::to_string(stored) + "; officer 0 pushes.");
    for (size_t i = 0; i < characterGameobjects.size(); ++i)
        if (auto* go = characterGameobjects[i].Get()) go->SetActive(static_cast<int32_t>(i) == sel);
}

void FenceCharacterController::DecideTeams() {
    // Each number, 0 to 8, later indexes both teamBody and accessories.
    for (int32_t& team : randTeams) team = engine::Random::Range(0, 9);
}

// With the limits 5 and 8, roll 3 gives walkers 0-13, roll 6 gives 20-24 and roll 9 gives 25-29,
// so the odds are 50, 30 and 20 percent.
FenceCharacterController::PoolRange FenceCharacterController::RangeForRoll(int32_t roll) const {
    if (roll < fanProbablity) return roll < defaultProbabilty ? PoolRange{0, 14} : PoolRange{20, 25};
    return {25, 30};
}

int32_t FenceCharacterController::SelectRandomChar() const {
    const PoolRange range = RangeForRoll(engine::Random::Range(0, 10));
    return engine::Random::Range(range.first, range.last);
}

void FenceCharacterController::SpawnPeople(engine::Vector3 position) {
    const int32_t i = SelectRandomChar();
    FencePeopleBehaviours* walker = static_cast<size_t>(i) < immiPeople.size() ? immiPeople[static_cast<size_t>(i)].Get() : nullptr;
    // A busy or unset walker means nobody appears this time. There is no second draw, and the team
    // turn is not used up.
    if (!walker || walker->gameObject().activeSelf()) return;
    walker->Spawn(position);
    SetCharacterTeam(i);
}

void FenceCharacterController::SetCharacterTeam(int32_t index) {
    using CharacterSelect::HeadObjectType;
    CharacterSelect::CharacterSelector* dresser =
        static_cast<size_t>(index) < selectors.size() ? selectors[static_cast<size_t>(index)].Get() : nullptr;
    const int32_t colour = engine::Random::Range(0, 3);
    const CharacterSelect::AccessoryUsage usage{true, true, false};
    CharacterSelect::HeadObjectSelection head;
    head.hatIndex = -1;
    if (dresser) {
        // The draw starts at -5, so some results are not a piece index: with 5 hair pieces, half
        // of the ten outcomes are negative.
        head.hairIndex = engine::Random::Range(-5, dresser->GetHeadObjectsLenght(HeadObjectType::Hairs));
        head.beardIndex = engine::Random::Range(-5, dresser->GetHeadObjectsLenght(HeadObjectType::Beards));
        head.glassesIndex = engine::Random::Range(-5, dresser->GetHeadObjectsLenght(HeadObjectType::Glasses));
    }
    const int32_t team = randTeams[static_cast<size_t>(teamSelect)];
    // Flips between 0 and 1 even if the walker ends up undressed below, so the alternation follows
    // spawns.
    teamSelect = 1 - teamSelect;
    // All three tables must cover the drawn numbers before references into them are taken.
    const bool tables = static_cast<size_t>(team) < lvlMats.teamBody.size() && static_cast<size_t>(team) < lvlMats.accessories.size() &&
                        static_cast<size_t>(colour) < lvlMats.bodyColor.size();
    if (!dresser || !tables) {
        ZeltaLogger::LogWarning("Fence: walker " + std::to_string(index) + " walks undressed (no dresser or material table).");
        return;
    }
    const auto& body = lvlMats.teamBody[static_cast<size_t>(team)];
    const auto& accessories = lvlMats.accessories[static_cast<size_t>(team)];
    const auto& skin = lvlMats.bodyColor[static_cast<size_t>(colour)];
    switch (dresser->type) {
    case CharacterSelect::CharacterType::Football: dresser->SetFootballer(body, skin, head); break;
    case CharacterSelect::CharacterType::Fan: dresser->SetFan(usage, accessories, body, skin, head); break;
    default: dresser->SetDefault(usage, accessories); break;
    }
}

// Counts fallen walkers too, because they stay active.
int32_t FenceCharacterController::ActiveWalkers() const {
    int32_t n = 0;
    for (const auto& walker : immiPeople)
        if (walker && walker->gameObject().activeSelf()) ++n;
    return n;
}

}  // namespace FenceLevel
