#pragma once
// The tank chase's root: the chase runs from its reset on (no tap to start); the fleeing car's
// health reaching 0 wins, the car reaching "Finish" loses. One result per play.
#include <string>
#include <vector>

#include "core/tolvi/IResetable.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/common/ChaseGameManager.h"
#include "minigames/chase/tank/TankState.h"

namespace engine {
class GameObject;
class Image;
class TextMeshPro;
class Transform;
class UIText;
}  // namespace engine

namespace TankLevel {

class ConstantMove;
class TankAttack;
class TankCarPathFollower;
class TankDamageGetter;

class TankGameManager : public ChaseLevel::ChaseGameManager, public TolviHelper::IResetable {
public:
    static constexpr int32_t kTutorialTextId = 1055;
    static constexpr int32_t kSuspectTextId = 5;

    TankState state = TankState::None;
    float startFixedDelta = 0.02f;
    bool isGonnaLose = false;
    engine::Ref<engine::UIText> tutorialText;
    engine::Ref<engine::TextMeshPro> suspect;
    engine::Ref<engine::Transform> camFollow;
    engine::Ref<engine::Image> fillBar;
    float pathEndValue = 1.0f;
    engine::Ref<TankCarPathFollower> enemy;
    // For the console's line only.
    engine::Ref<TankAttack> attack;
    engine::Ref<TankDamageGetter> enemyDamage;
    std::vector<engine::Ref<ConstantMove>> traffic;

    // The reset, one unit of the chase quest, the menu closed behind the level.
    void OnLevelInit() override;
    void OnLevelClose() override;
    void FixedUpdate() override;

    bool IsThatState(TankState value) const { return state == value; }
    void ResetAll() override;
    void Reseting() override;
    void GameFinished();
    void GameFailed();
    void ShakeCam();

    std::string LevelStatusLine() const override;

private:
    void ShowPanel(bool isWin);
};

}  // namespace TankLevel
