#pragma once
// The border check's in-level panel: the hold-to-walk hint of the search walk, the badges and level
// locks of the four priced tools (detector, dog, taser, pepper spray), the analysis of the find, the
// release and arrest decision, the hand-off of a resisting driver to the fight kit and the end of a
// won fight.
//
// A decision takes effect in the interstitial's continuation; from the first press until the UI is
// enabled again every further decision press is ignored, so one level cannot end twice.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "flow/levels/VideoButtonState.h"
#include "liveops/DailyReward.h"
#include "minigames/checkpoint/CheckpointToolsUI.h"

namespace engine {
class Camera;
class Image;
class Material;
class Rig;
class UIText;
}  // namespace engine
class BorderCarManager;
class BorderCheckController;
class MalManager;

class BorderUI : public CheckpointToolsUI {
public:
    static constexpr float kSuccessDelay = 4.0f;
    static constexpr float kDecisionDelay = 2.0f;
    static constexpr float kEndPanelDelay = 2.0f;
    static constexpr float kKnifeSceneDelay = 2.0f;
    static constexpr float kResistCamera = 0.75f;
    static constexpr float kCuffedWalk = 7.0f;
    static constexpr int kTargetFrameRate = 60;
    static constexpr int32_t kTextFoundOpen = 124;

    BorderUI() : CheckpointToolsUI("border_tazer_gold", "border_peper_gas_gold") {}
    BorderUI(const BorderUI&) = delete;
    BorderUI& operator=(const BorderUI&) = delete;

    // The first live panel; never cleared.
    static BorderUI* instance();

    // Editor-set.
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> swipeTutorial;
    engine::Ref<engine::GameObject> endGamePanel;
    engine::Ref<engine::UIText> foundItemText, foundItemAmountText;
    engine::Ref<engine::Image> foundItemImg;
    engine::Ref<engine::GameObject> analyzePanel;
    std::vector<engine::Ref<engine::Animator>> mans;
    std::vector<engine::Ref<engine::GameObject>> knifes;
    std::vector<engine::Ref<engine::Rig>> rigs;
    engine::Ref<engine::GameObject> kelepce;
    engine::Ref<BorderCarManager> carManager;
    engine::Ref<MoneyRVChanger>& peperSprayChanger = pepperChanger;
    engine::Ref<BorderCheckController> checkController;
    engine::Ref<MalManager> malManager;
    engine::Ref<engine::GameObject> suspectObj;
    engine::Ref<engine::GameObject> suspectBtns;
    engine::Ref<engine::GameObject>& surrenderObj = surrenderObject;
    std::vector<engine::Ref<engine::GameObject>> AllArrestStuffs;
    engine::Ref<engine::GameObject>& tazerVidObj = tazerVideoObject;
    engine::Ref<engine::GameObject>& pepperVidObj = pepperVideoObject;
    engine::Ref<engine::GameObject> dogVidObj, detectorVidObj;
    engine::Ref<engine::UIText> tazerInfoTxt, pepperInfoTxt;  // not read
    engine::Vector3 resistCamPos, resistCamRot;
    std::shared_ptr<engine::Material> detectorMat, dogMat, tazerMat, pepperMat;
    engine::Ref<engine::GameObject> detectorLockObj, dogLockObj, tazerLockObj, pepperLockObj;
    std::optional<VideoButtonState> dogVidState, detectorVidState;  // the taser's and the spray's are the base's
    engine::Ref<engine::UIText> dogLvlTxt, detectorLvlTxt, tazerLvlTxt, pepperLvlTxt;

    // The chosen suspect model; the fight tools are used on him.
    engine::Ref<engine::Animator>& _selectedMan = selectedSuspect;
    engine::Ref<engine::GameObject> _selectedKnife;
    engine::Ref<engine::Rig> _selectedRig;

    // The score the check reports; the check controller keeps it in step with its own.
    float successPercentage = 1.0f;

    void Awake() override;
    void OnEnable() override;

    void ShowAnalyzePanel();
    void ShowEndPanel();
    void OnReleaseButtonClick();
    void OnArrestButtonClick();
    void BatonAction();
    void TazerAction();
    void PepperAction();
    void OnArrestFinish();
    void RefreshInfoAmounts() {}
    // The level-lock views of the taser, the pepper spray, the detector and the dog.
    void SetVideoButton();
    // A free tool keeps its stored state; otherwise the state is read afresh and the lock shown
    // while it holds ("Lvl." and leveltoActive + 1, the button greyed).
    void SetVideoButtonState(DailyReward::RewardType type, std::optional<VideoButtonState>& state, const std::string& btnName,
                             engine::GameObject* vidObj, engine::GameObject* lockObj, engine::Material* mat,
                             engine::UIText* lvlTxt);

    // The find's name and amount lines, as the analysis panel shows them.
    static std::string FoundItemName(int32_t itemType);
    static std::string FoundItemAmount(int32_t itemType, int32_t pieces);
    // What the console shows.
    bool Decided() const { return _decided; }
    bool Resisting() const { return _resisting; }

private:
    // The percentage now: the controller's when there is one.
    float Percentage();
    bool Harmful() const;
    void Decide(void (BorderUI::*decision)());
    void Release();
    void Arrest();
    void FailLevel();
    void SucceedLevel();
    template <class Tool>
    void UseFightTool(const engine::Ref<Tool>& tool);

    engine::Coroutine _endPanelCor;
    engine::Coroutine _knifeCor;
    bool _decided = false;
    bool _resisting = false;
};
