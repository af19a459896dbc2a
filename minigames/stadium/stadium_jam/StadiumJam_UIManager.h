#pragma once
// The in-level display: "LEVEL n", the moves left (hidden on the first sub-level, introduced with
// a pulsing hint on the second) and the restart button.
#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine
class StadiumJamManager;

class StadiumJam_UIManager : public engine::Behaviour {
public:
    static constexpr int32_t kMoveInfoTextId = 1321;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr int kPulseLoops = 8;

    engine::Ref<StadiumJamManager> gameManager;
    engine::Ref<engine::GameObject> gameLive;
    engine::Ref<engine::GameObject> moveObject;
    engine::Ref<engine::GameObject> tutorialObject;
    engine::Ref<engine::UIText> levelText;
    engine::Ref<engine::UIText> moveText;
    engine::Ref<engine::UIText> moveTextInfo;
    int32_t currentLevel = 0;

    void OnEnable() override;
    void OnDisable() override;

    void Init(int32_t lvl);
    void DeInit();
    void CheckMove(int32_t t);
    void FinishTutorial();
    void RestartGame();

private:
    engine::Tween pulse_;
};
