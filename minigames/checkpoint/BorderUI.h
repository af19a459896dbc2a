#pragma once
// The border check's in-level panel: the hold-to-walk hint of the search walk, the badges and level
// locks of the four priced tools (detector, dog, taser, pepper spray), the suspect fight's tool
// buttons and the end of a won fight.
#include <memory>
#include <optional>
#include <string>

#include "flow/levels/VideoButtonState.h"
#include "liveops/DailyReward.h"
#include "minigames/checkpoint/CheckpointToolsUI.h"

namespace engine {
class Material;
class UIText;
}  // namespace engine

class BorderUI : public CheckpointToolsUI {
public:
    static constexpr float kSuccessDelay = 4.0f;

    BorderUI() : CheckpointToolsUI("border_tazer_gold", "border_peper_gas_gold") {}

    // The first live panel; never cleared.
    static BorderUI* instance();

    // Editor-set.
    engine::Ref<engine::GameObject> swipeTutorial;
    engine::Ref<engine::GameObject> dogVidObj, detectorVidObj;
    std::shared_ptr<engine::Material> detectorMat, dogMat, tazerMat, pepperMat;
    engine::Ref<engine::GameObject> detectorLockObj, dogLockObj, tazerLockObj, pepperLockObj;
    std::optional<VideoButtonState> dogVidState, detectorVidState, tazerVidState, pepperVidState;
    engine::Ref<engine::UIText> dogLvlTxt, detectorLvlTxt, tazerLvlTxt, pepperLvlTxt;

    // The score the check reports; the check controller sets it once it exists.
    float successPercentage = 1.0f;

    void Awake() override;
    void OnEnable() override;

    void OnArrestFinish();
    // The level-lock views of the taser, the pepper spray, the detector and the dog.
    void SetVideoButton();
    // A free tool keeps its stored state; otherwise the state is read afresh and the lock shown
    // while it holds ("Lvl." and leveltoActive + 1, the button greyed).
    void SetVideoButtonState(DailyReward::RewardType type, std::optional<VideoButtonState>& state, const std::string& btnName,
                             engine::GameObject* vidObj, engine::GameObject* lockObj, engine::Material* mat,
                             engine::UIText* lvlTxt);
};
