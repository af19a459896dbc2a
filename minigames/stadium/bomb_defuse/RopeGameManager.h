#pragma once
// Runs one bomb attempt: the character with the bomb on its chest, the intro, the countdown over the
// rope and keypad stages, the defuse and the explosion.
#include <vector>

#include "core/runtime/Singleton.h"
#include "core/tolvi/IResetable.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"
#include "minigames/shared/charselect/CharacterSelector.h"
#include "minigames/shared/charselect/CharacterSelectorMaterials.h"
#include "minigames/stadium/bomb_defuse/RopeGameState.h"

namespace engine {
class Animator;
}

namespace TolviHelper {
class RagdollController;
}

namespace BombDefuseLevel {

class BombDefuseManager;
class ObjectLayoutManager;
class RopeLevelManager;
class BombUIManager;

class RopeGameManager : public Singleton<RopeGameManager>, public TolviHelper::IResetable {
public:
    int defaultProbabilty = 1;  // out of 10: below it, one of characters 0-13
    int fanProbablity = 5;      // out of 10: below it, one of 14-16; else character 17
    engine::Vector3 camEndPos;
    engine::Vector3 camStartPos;
    // Where the bomb area hangs from the chest while the intro shows the character.
    engine::Vector3 gameAreaFollowValue;
    engine::Ref<BombDefuseManager> defuseManager;
    engine::Ref<RopeLevelManager> levelManager;
    engine::Ref<BombUIManager> uiManager;
    engine::Ref<engine::Transform> cam;
    engine::Ref<engine::Transform> bomb;
    engine::Ref<engine::Transform> gameArea;  // carries the animator of the board's turns
    engine::Ref<engine::Transform> bombOrjParent;
    engine::Ref<engine::GameObject> bomEffect;
    engine::Ref<engine::GameObject> tutorial;
    std::vector<engine::GameObject*> confetti;
    std::vector<engine::Ref<ObjectLayoutManager>> arrange;
    // Parallel, by character: each character carries an animator and a ragdoll.
    std::vector<engine::Ref<engine::Transform>> chars;
    std::vector<bool> isMaleOrdered;
    std::vector<engine::Ref<engine::Transform>> chestBombTarget;
    std::vector<engine::Ref<engine::Animator>> heads;
    std::vector<engine::Ref<CharacterSelect::CharacterSelector>> selectors;
    CharacterSelect::CharacterSelectorMaterials lvlMats;
    int currentCharIndex = 0;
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
    // Dresses the current character in a drawn team kit, skin tone and head objects.
    void SetCharacterTeam();
    void LocalteBomb(engine::Transform* newParent);
    engine::Routine ShowEndGameUI(bool isWin);
    void FixedUpdate() override;

    // A countdown of 10 s or less stands for the default 40 s.
    static float CountdownFor(int defuseTime) { return defuseTime <= 10 ? 40.0f : static_cast<float>(defuseTime); }
    // One physics step of the countdown.
    void CountDown(float step);
    // One physics step of the intro: the bomb area hangs from the chest.
    void FollowChest();
    bool IsMale() const;
    // The current character's transform, chest target, animators and ragdoll; null when missing.
    engine::Transform* CurrentChar() const;
    engine::Transform* CurrentChest() const;
    engine::Animator* CurrentAnimator() const;
    engine::Animator* CurrentHead() const;
    TolviHelper::RagdollController* CurrentRagdoll() const;
    engine::Animator* AreaAnimator() const;
};

}  // namespace BombDefuseLevel
