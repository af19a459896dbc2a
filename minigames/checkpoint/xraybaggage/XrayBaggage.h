/*
 * Splits the scanner minigame into a game manager, a level manager, a band sequencer, a UI manager
 * and three registries that hand out scene objects by index. The game manager answers the level's
 * calls and its init goes through Reseting. The level manager keeps the current step and maps a
 * step to a passenger, a bag and a picture, while the band controller holds the objects in motion
 * and runs their animations as routines. They reach one another through Ref fields that the scene
 * builder fills once the objects exist, so play must not begin before that wiring is done.
 */
#pragma once
// The baggage scanner: three passengers in line each lift a bag onto the band, the bag's x-ray picture
// slides onto the screen with the names of what is inside and a red or green tint, and the player lets
// the passenger go or arrests him. A right decision scores a third of the level's result.
#include <cstdint>
#include <string>
#include <vector>

#include "core/tolvi/IResetable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/chase/moto/PlayerMotoController.h"
#include "minigames/checkpoint/xraybaggage/XrayBaggageData.h"
#include "minigames/shared/charselect/CharacterSelector.h"
#include "minigames/shared/charselect/CharacterSelectorMaterials.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Image;
class LookAtConstraint;
class RectTransform;
class Rig;
class Transform;
class UIText;
}  // namespace engine

// On a passenger: the right hand the bag hangs from and the target its IK follows.
class BaggageCharacterController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> rightHandTarget;
    engine::Ref<engine::Transform> rightHand;

    engine::Transform* GetRightHand() const { return rightHand.Get(); }
    void SetRightHandTarget(engine::Vector3 pos, engine::Vector3 rot);
    void DoRightHandTargetMove(engine::Vector3 pos, engine::Vector3 rot, float duration);
};

namespace XrayBaggage {

// The rider's rig group serves the scanner officer and passengers as well.
using RigGroup = MotoLevel::RigGroup;

class BandController;
class XrayBaggageLevelManager;
class XrayUIManager;

// One object answers for the level's camera, reset, score and status line. It has a Reseting of
// its own but is not an IResetable, so the search that fills resetables does not return it and a
// reset cannot come back to itself through that list.
class XrayBaggageGameManager : public engine::Behaviour, public ILevel, public ILevelStatus {
public:
    bool isTest = false;
    engine::Ref<BandController> controller;
    engine::Ref<XrayBaggageLevelManager> levelManager;
    engine::Ref<XrayUIManager> uiManager;
    std::vector<RigGroup> rigs;
    // Plain pointers that own nothing, gathered once when the scene is built. A component added
    // later is not in the list, and one destroyed earlier than this manager would leave a dangling
    // entry.
    std::vector<TolviHelper::IResetable*> resetables;
    // Score divides this by a fixed 3, so it has to stay within 0 to 3 for the score to stay
    // within 0 to 1. Two right decisions give 2 / 3, about 0.67.
    int32_t correctDecisions = 0;
    engine::Ref<engine::Camera> levelCamera;

    void Awake() override;
    void Start() override;

    engine::GameObject* levelObj() const override { return &gameObject(); }
    // Init has no setup of its own, so whatever Reseting leaves untouched carries over from the
    // previous play.
    void OnLevelInit() override { Reseting(); }
    // Does nothing, so a refresh leaves the step and the score of a running play as they are.
    void OnLevelRefresh() override {}
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override { return levelCamera.Get(); }

    void Reseting();
    void OnLetGoPressed();
    void OnArrestPressed();
    void FinishStep(bool isLetGo);
    void CheckIsGuilty(bool playerPressedGo);
    void GameFinished();
    void ShakeCam();
    void PlayPunchSound();

    // Score of the play so far, as the success panel gets it.
    float Score() const { return static_cast<float>(correctDecisions) / 3.0f; }
    bool Finished() const { return finished; }
    std::string LevelStatusLine() const override;

private:
    // Other classes can read this through Finished but cannot set it.
    bool finished = false;
};

// The seven lists are parallel: entry i of each belongs to the same passenger, and i is the
// characterIndex of the level data. A new passenger must be appended to all of them, or later
// indices would mix one passenger's body with another's head.
class XrayBaggageCharacterManager : public engine::Behaviour, public TolviHelper::IResetable {
public:
    std::vector<engine::Ref<engine::Transform>> characters;
    std::vector<engine::Ref<BaggageCharacterController>> controllers;
    std::vector<engine::Ref<engine::Animator>> animators;
    std::vector<engine::Ref<engine::Rig>> rigs;
    std::vector<engine::Ref<engine::LookAtConstraint>> lookAts;
    std::vector<engine::Ref<engine::Animator>> heads;
    std::vector<engine::Ref<CharacterSelect::CharacterSelector>> selector;

    engine::Transform* GetCharacter(int32_t index) const;
    BaggageCharacterController* GetController(int32_t index) const;
    engine::Animator* GetAnimator(int32_t index) const;
    engine::Rig* GetRig(int32_t index) const;
    engine::Animator* GetHeadAnimator(int32_t index) const;
    engine::LookAtConstraint* GetLookAt(int32_t index) const;
    void OpenOne(int32_t i);
    void SetPosAndRot(engine::Vector3 pos, engine::Vector3 rot, int32_t index);
    void SetDefaultChar(int32_t index, const CharacterSelect::AccessoryUsage& accUsage, const CharacterSelect::AccessoryMaterials& mats);
    void SetFanChar(int32_t index, const CharacterSelect::AccessoryUsage& usage, const CharacterSelect::AccessoryMaterials& accessories,
                    const CharacterSelect::TeamBodyMaterials& bodyMat, const CharacterSelect::BodyColorMaterials& bodyColors,
                    const CharacterSelect::HeadObjectSelection& headObjIndex);
    void SetFootballChar(int32_t index, const CharacterSelect::TeamBodyMaterials& bodyMat,
                         const CharacterSelect::BodyColorMaterials& bodyColors, const CharacterSelect::HeadObjectSelection& headObjIndex);
    void Reseting() override;

private:
    CharacterSelect::CharacterSelector* Selector(int32_t index) const;
};

// A bag's place in the list is its baggageIndex, which also picks its poses in the level manager's
// baggagesPosses. Both lists therefore need the same order and length.
class XrayBaggageManager : public engine::Behaviour, public TolviHelper::IResetable {
public:
    std::vector<engine::Ref<engine::Transform>> baggages;
    std::vector<engine::Ref<engine::Transform>> baggagesHoldPoses;

    engine::Transform* GetBaggage(int32_t index) const;
    void OpenOne(int32_t i);
    void SetLocalPosAndRot(engine::Vector3 pos, engine::Vector3 rot, int32_t index);
    void Reseting() override;
};

// A picture's place in xrayFrames is its baggageUIIndex, and the object names use the same key.
// Moving a picture without its names would label the wrong contents.
class XrayManager : public engine::Behaviour, public TolviHelper::IResetable {
public:
    std::vector<engine::Ref<engine::RectTransform>> xrayFrames;

    engine::RectTransform* GetXrayPanel(int32_t index) const;
    void OpenOne(int32_t i);
    void Reseting() override;
};

class XrayBaggageLevelManager : public engine::Behaviour, public TolviHelper::IResetable {
public:
    // Inclusive upper ends, tested in rising order: 19 is still default, 20 fails the first test
    // and passes the second, 23 passes only the third and 26 passes none. The builder sets each
    // dresser's type by these bounds, so a characterIndex in the level data has to fall in the
    // range of the kind it is meant for.
    static constexpr int32_t kLastDefault = 19;
    static constexpr int32_t kLastFootballer = 22;
    static constexpr int32_t kLastFan = 25;

    engine::Ref<XrayBaggageGameManager> gameManager;
    engine::Ref<XrayBaggageCharacterManager> characterManager;
    engine::Ref<XrayBaggageManager> baggageManager;
    engine::Ref<XrayManager> xrayManager;
    engine::Ref<XrayUIManager> uiManager;
    engine::Ref<BandController> controller;
    CharacterSelect::CharacterSelectorMaterials lvlMats;
    std::vector<XrayBaggageLevels> levels;
    std::vector<engine::Ref<engine::Transform>> startPoses;
    std::vector<BaggagePosses> baggagesPosses;
    // The opposite of the camera's yaw of 0 in the queue view, so a passenger turned this way
    // faces the player.
    engine::Vector3 characterStartRot{0, 180, 0};
    // Counts from 0 in queue order, so with three passengers per level the valid steps are 0 to 2.
    int32_t currentStep = 0;

    void Reseting() override;
    // Static, with a Ref in place of this, because a routine goes on after the call that started
    // it returns. The Ref lets the body test after a wait whether the manager still exists. The
    // band controller's routines take the same form.
    static engine::Routine StartGameCor(engine::Ref<XrayBaggageLevelManager> self);
    void StartGame();
    void LoadNextStep();
    void SetCharacters();
    void GetNewCharacters();
    bool CheckCurrentCharacterGuilty() const;
    int32_t GetCharacterIndex(int32_t step) const;
    int32_t GetBaggageIndex(int32_t step) const;
    int32_t GetXrayItemIndex(int32_t step) const;
    int32_t GetCurrentStep() const { return currentStep; }

    // The level at XrayBaggageLevelNumber (wrapped over the data); null without levels.
    const XrayBaggageLevels* CurrentLevel() const;
    // A pointer into the level or pose vectors dies when the vector is reassigned or resized, so
    // fetch it anew for each step and do not store it.
    const XrayCharacters* Passenger(int32_t step) const;
    const BaggagePosses* Poses(int32_t bag) const;

private:
    void Dress(const XrayCharacters& p);
};

class BandController : public engine::Behaviour, public TolviHelper::IResetable {
public:
    int32_t animationTarget = 0;
    float moveXrayDuration = 1.5f;
    float exitXrayDuration = 0.5f;
    float charMoveDuration = 1.0f;
    float charRotateDuration = 0.3f;
    engine::Ref<XrayBaggageCharacterManager> charManager;
    engine::Ref<XrayBaggageLevelManager> levelManager;
    engine::Ref<XrayBaggageGameManager> gameManager;
    engine::Ref<XrayBaggageManager> baggageManager;
    engine::Ref<XrayUIManager> uiManager;
    engine::Ref<XrayManager> xrayManager;
    engine::Ref<engine::Rig> police;
    engine::Ref<engine::LookAtConstraint> policeLook;
    engine::Ref<engine::Animator> policeAnim;
    engine::Ref<engine::Transform> cam;
    // The next three arrays have a fixed order that the builder fills: queue, screen and exit
    // views for the camera; entry, scanner and exit for the bag; start, shown and gone for the
    // picture. Swapping entries changes the course of the scan and not just its look.
    engine::Vector3 camTargetRots[3];
    engine::Ref<engine::Transform> bandPosses[3];
    engine::Ref<engine::RectTransform> xrayPosses[3];
    engine::Ref<engine::RectTransform> scanUI;
    engine::Ref<engine::Animator> alert;
    std::vector<engine::Ref<engine::Transform>> charMoveLine;
    engine::Ref<engine::Transform> charLineEnd;
    engine::Ref<engine::Transform> charLineExit;
    bool isInitted = false;
    // The builder leaves the fields from here to currentCharLookAt unset, as they are run-time
    // state. They must belong to the same step, or one passenger's animation would play on
    // another's head or bag.
    engine::Ref<engine::RectTransform> currentXray;
    engine::Ref<engine::Transform> currentBaggage;
    engine::Ref<engine::Transform> currentCharacter;
    engine::Ref<engine::Animator> currentCharAniamtor;
    engine::Ref<engine::Animator> currentCharHeadAniamtor;
    engine::Ref<engine::Rig> currentCharRig;
    engine::Ref<engine::LookAtConstraint> currentCharLookAt;

    void SetCurrents();
    void GoToXray();
    void CharacterGoToEnd();
    void FinishStep(bool isGood);
    static engine::Routine StartEndAnimations(engine::Ref<BandController> self, bool isGood);
    void LetGo();
    void ButtonPressed();
    void Reseting() override;

    // The takedown playing now ("Brutal", "Hell", "Shackle", "Uppercut"), or empty.
    const std::string& Takedown() const { return takedown; }

private:
    static engine::Routine ScanCor(engine::Ref<BandController> self);
    // Takedown hands this out by reference, so a caller that keeps the reference sees later
    // changes; copy the string to hold on to one name.
    std::string takedown;
};

class XrayUIManager : public engine::Behaviour, public TolviHelper::IResetable {
public:
    static constexpr int32_t kLetGoText = 6950;  // id 0 is every language's own name, no button should show it
    static constexpr int32_t kArrestText = 1;
    static constexpr int32_t kDailyQuotaText = 2;
    static constexpr int32_t kDailyQuotaCompleteText = 3;

    engine::Ref<XrayBaggageGameManager> gameManager;
    engine::Ref<XrayBaggageLevelManager> levelManager;
    std::vector<engine::Ref<engine::Image>> quataImages;
    // Indexed by state, not by dot: 0 done, 1 current, 2 next. That there are also three dots is a
    // separate fact, and the builder starts each of them on the last state.
    std::string quataSprites[3] = {"quota_done", "quota_current", "quota_next"};
    engine::Ref<engine::Image> screenImage;
    engine::Ref<engine::GameObject> arrestPanel;
    engine::Ref<engine::GameObject> dailyQuataPanel;
    engine::Ref<engine::UIText> objectsName;
    engine::Ref<engine::UIText> dailyQuata;
    engine::Ref<engine::UIText> dailyQuataComplete;
    engine::Ref<engine::UIText> arrestText;
    engine::Ref<engine::UIText> letgoText;
    engine::Color redColor{0.9f, 0.15f, 0.15f, 1};
    engine::Color greenColor{0.2f, 0.85f, 0.3f, 1};
    engine::Color defaultColor{1, 1, 1, 1};

    void ArrestButtonEvent();
    void LetGoButtonEvent();
    void SetObjectNames(int32_t index);
    // An integer argument takes the index overload, so passing 0 means picture 0 and not an empty
    // text; text reaches this one through std::string.
    void SetObjectNames(const std::string& str);
    void SetScreenUI(bool isGuilty);
    void ResetScreenUI();
    void SetActiveArrestCanvas(bool v);
    void UpdateRoadMap();
    void OpenDailyQuataFinished();
    void Reseting() override;

    // The text ids written under x-ray picture index, in order; empty outside the table.
    static std::vector<int32_t> ObjectNameIds(int32_t index);
    bool DecisionPending() const { return decisionPending; }
    bool ArrestPanelShown() const;
    bool QuotaPanelShown() const;

private:
    void Decide(bool letGo);
    // Starts false, so no decision is awaited until this class raises it; outside code can only
    // read it through DecisionPending.
    bool decisionPending = false;
};

}  // namespace XrayBaggage
