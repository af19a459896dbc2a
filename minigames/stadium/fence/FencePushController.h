#pragma once
// The push: distance and fence movement while the finger holds, stamina drained by pushing and
// restored by resting, the crowd timing, the milestones, the end of the fence level and the fall
// after a second of pushing on empty stamina.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/tolvi/IResetable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "minigames/stadium/fence/FenceTypes.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace FenceLevel {

class FenceCharacterController;
class FenceLevelManager;
class FenceUIManager;

class FencePushController : public engine::Behaviour, public TolviHelper::IResetable {
public:
    static constexpr float kMaxSpeed = 3.5f;
    static constexpr float kPressCost = 0.05f;
    static constexpr float kDeathSeconds = 1.0f;
    static constexpr float kSegmentLength = 0.55f;
    static constexpr int32_t kRingSize = 21;

    engine::Vector3 peopleSpawnOffset;
    std::vector<engine::Color> charColors{engine::Color(0.55f, 0.2f, 0.2f, 1), engine::Color::white};
    PushStats pushStats;
    int32_t fenceIndex = 0;
    int32_t fencePoolIndex = 0;
    float currentStamina = 0.0f;
    float currentSpeed = 0.0f;
    float failTimer = 0.0f;
    float spawnPeopleStartAt = 6.0f;
    float targetSpawnPeople = 0.0f;
    float pushedFenceAmount = 0.0f;
    float fencePushTemp = 0.0f;
    float startDistance = 0.0f;
    float targetDistance = 0.0f;
    engine::Ref<engine::Transform> fence, baseFences, fencePart, env;
    engine::Ref<FenceCharacterController> characterController;
    engine::Ref<FenceUIManager> uiManager;
    engine::Ref<FenceLevelManager> levelManager;
    engine::Ref<engine::GameObject> sweating;
    std::vector<engine::Ref<engine::GameObject>> particles;
    std::vector<engine::Ref<engine::MeshRenderer>> fenceParts;

    float CalculatedSpeed() const;
    float CalculatedStamina() const;

    void Start() override;
    void Reseting() override;
    void InputDown();
    void InputHold();
    void InputUnhold();
    void InputUp();
    void UpdateWhenBuyed();

    // For the console: the sweat effect is on.
    bool Sweating() const;
    const engine::MaterialPropertyBlock* Tint() const { return mpb_.get(); }

private:
    void StaminaChange(float v);
    void SetPlayerStaminaFX(bool holding);
    void MoveFence();
    void SpawnPeople();
    void DeathByStamina();
    void CheckGameFinished();
    void IsThresholdPassed();
    bool started_ = false;
    std::unique_ptr<engine::MaterialPropertyBlock> mpb_;
};

}  // namespace FenceLevel
