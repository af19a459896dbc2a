#pragma once
// Runs one bomb attempt: the intro, the countdown over the rope and keypad stages, the defuse and
// the explosion.
#include "core/tolvi/IResetable.h"
#include "core/runtime/Singleton.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "minigames/stadium/bomb_defuse/RopeGameState.h"

namespace BombDefuseLevel {

class BombDefuseManager;
class BombUIManager;

class RopeGameManager : public Singleton<RopeGameManager>, public TolviHelper::IResetable {
public:
    engine::Vector3 camEndPos;
    engine::Vector3 camStartPos;
    engine::Ref<BombDefuseManager> defuseManager;
    engine::Ref<BombUIManager> uiManager;
    engine::Ref<engine::Transform> cam;
    bool isTest = false;  // the level's test mode: no countdown
    RopeGameState gameState = RopeGameState::Wait;
    float timer = 0.0f;
    float beepTimer = 1.0f;
    bool startTimer = false;

    void SetupGame(int defuseTime);
    void GetDefuseState();
    void GameFinished();
    void GameFailed();
    bool IsThatState(RopeGameState state) const { return gameState == state; }
    void SetState(RopeGameState state) { gameState = state; }
    void Reseting() override;
    void FixedUpdate() override;

    // A countdown of 10 s or less stands for the default 40 s.
    static float CountdownFor(int defuseTime) { return defuseTime <= 10 ? 40.0f : static_cast<float>(defuseTime); }
    // One physics step of the countdown.
    void CountDown(float step);
};

}  // namespace BombDefuseLevel
