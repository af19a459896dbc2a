#pragma once
// Runs one bomb attempt: the intro, the countdown over the rope and keypad stages, the defuse and
// the explosion.
#include "core/tolvi/IResetable.h"
#include "core/runtime/Singleton.h"
#include "engine/math/Vector3.h"
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/objects/Transform.h"
#include "minigames/stadium/bomb_defuse/RopeGameState.h"

namespace BombDefuseLevel {

class BombDefuseManager;
class RopeLevelManager;
class BombUIManager;

class RopeGameManager : public Singleton<RopeGameManager>, public TolviHelper::IResetable {
public:
    int defaultProbabilty = 1;  // out of 10: below it, one of characters 0-13
    int fanProbablity = 5;      // out of 10: below it, one of 14-16; else character 17
    engine::Vector3 camEndPos;
    engine::Vector3 camStartPos;
    engine::Ref<BombDefuseManager> defuseManager;
    engine::Ref<BombUIManager> uiManager;
    engine::Ref<engine::Transform> cam;
    engine::Ref<RopeLevelManager> levelManager;
    engine::Ref<engine::GameObject> bomb;
    engine::Ref<engine::GameObject> gameArea;
    engine::Ref<engine::GameObject> bomEffect;
    engine::Ref<engine::GameObject> tutorial;
    std::vector<engine::GameObject*> confetti;
    std::vector<engine::GameObject*> chars;
    std::vector<bool> isMaleOrdered;
    int currentCharIndex = 0;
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
    int GetCurrentCharIndex() const { return currentCharIndex; }
    // One seeded draw of the character for an attempt.
    int SelectRandomChar();
    engine::Routine ShowEndGameUI(bool isWin);
    void FixedUpdate() override;

    // A countdown of 10 s or less stands for the default 40 s.
    static float CountdownFor(int defuseTime) { return defuseTime <= 10 ? 40.0f : static_cast<float>(defuseTime); }
    // One physics step of the countdown.
    void CountDown(float step);
    bool IsMale() const;
};

}  // namespace BombDefuseLevel
