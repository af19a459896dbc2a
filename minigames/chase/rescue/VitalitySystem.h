#pragma once
// A bot's health. Hits come from its hit zones; each one goes on to the damage number and the
// health bar. There is no dead flag: every hit at zero or below plays the death cry and raises
// OnDeath again (the bot itself ignores a second death).
#include <cstdint>
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/HumanoidData.h"
#include "minigames/chase/rescue/WorldTextData.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Rescue {

class EnemyHealthBar;

class VitalitySystem : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> localCanvas;
    engine::Ref<EnemyHealthBar> healthBar;
    engine::Event<> OnGetHit;
    engine::Event<> OnDeath;
    // Bound to the damage-number pool.
    engine::Event<std::shared_ptr<WorldTextData>> ShowTextData;
    int32_t headShootMultiplier = 4;
    int32_t baseHealthPoints = 0;
    int32_t healthPoints = 0;

    // At each spawn, from the bot's profile (any record carrying `BotData`).
    template <class Profile>
    void Init(const Profile& profile) {
        Init(profile.BotData);
    }
    void Init(const RescueBotData& data);
    void GetHit(std::shared_ptr<WorldTextData> data);
    void Healing(int32_t amount) { healthPoints += amount; }
    int32_t GetHP() const { return healthPoints; }

    void Update() override;
};

}  // namespace Rescue
