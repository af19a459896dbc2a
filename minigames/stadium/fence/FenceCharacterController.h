#pragma once
// The fence push's people: the selected officer against the fence with its animations, and the pool
// of crowd walkers dressed in the two teams of the play, alternating. AutoOpener makes a hidden
// obstacle show when it is touched.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/tolvi/IResetable.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "minigames/shared/charselect/CharacterSelector.h"
#include "minigames/shared/charselect/CharacterSelectorMaterials.h"
#include "minigames/stadium/fence/FenceTypes.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace FenceLevel {

class FencePeopleBehaviours : public engine::Behaviour, public engine::ITriggerHandler {
public:
    static constexpr float kSpeeds[4] = {1.5f, 1.8f, 2.0f, 1.0f};
    static constexpr float kOffsets[4] = {1.5f, 1.1f, 1.0f, 2.0f};

    engine::Ref<engine::Animator> animator;
    float moveSpeed = 0.0f;
    bool canMove = false;
    int32_t gait = -1;  // the last gait drawn, for the console

    void Awake() override;
    void FixedUpdate() override;
    void Spawn(engine::Vector3 startPos);
    void OnTriggerEnter(engine::Collider& other) override;
    bool fallen() const { return fallen_; }

private:
    bool fallen_ = false;
};

class AutoOpener : public engine::Behaviour, public engine::ITriggerHandler {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

class FenceCharacterController : public engine::Behaviour, public TolviHelper::IResetable {
public:
    // Rolls in [0, 10): below defaultProbabilty a default walker, below fanProbablity a fan, else the third kind.
    int32_t defaultProbabilty = 5;
    int32_t fanProbablity = 8;
    std::vector<engine::Ref<engine::Transform>> heads;
    std::vector<engine::Ref<engine::Animator>> fenceAniamtors;
    std::vector<engine::Ref<engine::GameObject>> characterGameobjects;
    std::vector<CharacterBodyParts> characterBodies;
    std::vector<engine::Ref<FencePeopleBehaviours>> immiPeople;
    engine::Ref<engine::Transform> parent;
    std::vector<engine::Ref<CharacterSelect::CharacterSelector>> selectors;
    CharacterSelect::CharacterSelectorMaterials lvlMats;
    engine::Ref<engine::MeshRenderer> dravikHead;
    std::array<int32_t, 2> randTeams{0, 0};
    FenceAnimationStates animState = FenceAnimationStates::Taunt;
    int32_t teamSelect = 0;

    void Awake() override;
    void Reseting() override;

    void PlayAnimation(FenceAnimationStates state, float fadeTime);
    // The selected officer's parts (officer 0's for a selection outside the list).
    const CharacterBodyParts* GetMeshRenderer() const;
    engine::Transform* GetHead() const;
    engine::Transform* GetParent() const { return parent.Get(); }
    engine::MeshRenderer* GetDravikHead() const { return dravikHead.Get(); }
    void OpenSelectedPolice();
    void DecideTeams();
    int32_t SelectRandomChar() const;
    // The pool range [first, last) a roll in [0, 10) draws from.
    struct PoolRange {
        int32_t first, last;
    };
    PoolRange RangeForRoll(int32_t roll) const;
    void SpawnPeople(engine::Vector3 position);
    void SetCharacterTeam(int32_t index);

    static const char* StateName(FenceAnimationStates state);
    int32_t ActiveWalkers() const;

private:
    int32_t Selected() const;
    std::array<int, 10> hashes_{};
};

}  // namespace FenceLevel
