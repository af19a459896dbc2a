#pragma once
// The passport check's root: three passengers come to the desk one after the other, say a line and
// hand over a passport; the player approves or marks it, draws on it and arrests or releases. Right
// and wrong are counted over the play: the level succeeds after the third passenger with a share
// that drops a third for one wrong decision, and fails at the second wrong one.
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/checkpoint/passport/PassportLevel.h"
#include "minigames/shared/charselect/CharacterSelectorMaterials.h"

class PaintReceiver;
class Painter;

namespace engine {
class Camera;
class Transform;
class UIText;
}  // namespace engine

namespace TolviHelper {
class IResetable;
}

namespace EPassportLevel {

class CharacterManager;
class PassportManager;

class PassportLevelManager : public Singleton<PassportLevelManager>, public ILevel, public ILevelStatus {
public:
    // Figures 0-22 are dressed as ordinary people, 23-25 as footballers, 26-28 as fans.
    static constexpr int32_t kLastDefault = 22;
    static constexpr int32_t kLastFootballer = 25;
    static constexpr int32_t kLastFan = 28;

    std::vector<PassportLevel> levels;
    engine::Ref<CharacterManager> charController;
    engine::Ref<engine::Camera> cam;
    engine::Ref<PassportManager> passport;
    engine::Ref<engine::Transform> passportTra;
    engine::Ref<engine::Transform> talkBubbleTra;
    engine::Ref<engine::UIText> talkBubble;
    std::vector<engine::Ref<PaintReceiver>> paintReceivers;
    std::vector<engine::Ref<Painter>> painters;
    std::vector<engine::Ref<engine::Transform>> waitPositions;  // [0] the desk, [i + 1] passenger i's place
    CharacterSelect::CharacterSelectorMaterials lvlMats;
    int32_t wrongDecidesPerChar = 0;
    int32_t characterIndex = -1;
    float levelLoadDelay = 0.1f;
    std::vector<TolviHelper::IResetable*> resetables;
    engine::Ref<engine::Transform> rigTarget;
    engine::Ref<engine::Transform> currentChar;
    bool isSusTut = false;
    bool isApproveTut = false;

    void Awake() override { Singleton<PassportLevelManager>::Awake(); }
    void Start() override { FindAllResetables(); }

    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override;
    void OnLevelRefresh() override {}
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override { return cam.Get(); }

    void FindAllResetables();
    void ResetGame();
    void LoadLevel();
    void LoadLevelDelayed(float delay);
    void SendNewCharacter();
    static engine::Routine SendNewCharacterCor(engine::Ref<PassportLevelManager> self);
    void SendCharacterToExit();
    void CloseCurrentCharacter();
    void PlayAnimationOnCurrent(const std::string& animName);
    int32_t GetCurrentCharacterIndex() const;
    engine::Transform* GetCurrentCharacter() const;
    void CheckIsGuilty(bool isArrestSelected);
    void OnSuspiciousButtonPressed();
    void ShakeCam();
    bool IsSusTutorial() const { return isSusTut; }
    bool IsApproveTutorial() const { return isApproveTut; }

    // The level at PassportCheckLevelNumber, read afresh at each use; null without levels.
    const PassportLevel* CurrentLevel() const;
    const PassportLevelData* CurrentPassenger() const;

    // One result per play: the first request wins, later ones are refused.
    bool RequestResult();
    bool ResultRequested() const { return resultRequested; }
    // A decision counts only while a passenger stands at the desk with the panels up and no result is asked.
    bool CanDecide() const { return atDesk && !resultRequested; }
    bool AtDesk() const { return atDesk; }

    std::string LevelStatusLine() const override;

private:
    void SetCanPaint(bool value);
    bool resultRequested = false;
    bool atDesk = false;
};

}  // namespace EPassportLevel
