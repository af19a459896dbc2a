#pragma once
// The x-ray body cabin's in-level panel: the first decision (search, release, arrest), the
// analysis panel of a searched man, the knife scene and fight-kit buttons of a resisting man, the
// level locks of the taser and the pepper spray, and the turn to the next man or the end.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "flow/levels/VideoButtonState.h"
#include "liveops/DailyReward.h"
#include "minigames/checkpoint/CheckpointToolsUI.h"

namespace engine {
class Camera;
class Image;
class Material;
class UIText;
}  // namespace engine
class XrayKabinController;
class XrayKabinMenManager;

// Its selected suspect is the man being arrested or fought.
class XrayKabinUI : public CheckpointToolsUI {
public:
    static constexpr float kAnalyzeWait = 2.0f;
    static constexpr float kResistWait = 2.0f;
    static constexpr float kResistCamTime = 0.75f;
    static constexpr float kSurrenderTime = 1.0f;
    static constexpr int32_t kNoItemsToastId = 749;
    static constexpr int32_t kPlainEndDelay = 2;
    static constexpr int32_t kFightEndDelay = 4;

    XrayKabinUI() : CheckpointToolsUI("xray_body_tazer_gold", "xray_body_pepper_spray_gold") {}

    // Editor-set.
    engine::Ref<XrayKabinController> kabinController;
    engine::Ref<XrayKabinMenManager> menManager;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> endGamePanel;
    std::vector<engine::Ref<engine::GameObject>> kelepces;
    engine::Ref<engine::GameObject> suspectTutorial;
    engine::Ref<engine::GameObject> ilkKararBtns;
    std::vector<engine::Ref<engine::GameObject>> AllArrestStuffs;
    std::vector<engine::Ref<engine::Image>> foundItemImgs, foundItemBackImgs;
    std::vector<engine::Ref<engine::UIText>> foundItemTxts;
    std::string harmfulBackSprite = "harmful_back", harmlessBackSprite = "harmless_back";
    engine::Ref<engine::UIText> searchTxt;
    engine::Ref<engine::Image> searchIconImg, searchBackImg;
    engine::Color passiveColor{0.5f, 0.5f, 0.5f, 1}, activeColor = engine::Color::white;
    std::shared_ptr<engine::Material> tazerMat, pepperMat;
    engine::Ref<engine::GameObject> tazerLockObj, pepperLockObj;
    engine::Ref<engine::UIText> tazerLvlTxt, pepperLvlTxt;

    engine::Coroutine _endPanelCor;
    engine::Ref<engine::Animator> _selectedMan;

    void OnEnable() override;
    // What showing the level does; a cabin started again on the same level runs it too.
    void ResetPanel();

    void OnSearchButtonClick();
    void OnReleaseButtonClick();
    void OnArrestButtonClick();
    // Called by the fight kit when the resisting man has been subdued.
    void OnArrestFinish();
    bool CheckEnding(int32_t duration);

    void ShowFirstKararPanel();
    void ShowAnalyzePanel(int32_t totalFoundItemCount);
    void ShowEndPanel(int32_t totalFoundItemCount);
    void SetSearchButtonState(bool state);
    void SetVideoButton();
    void SetVideoButtonState(DailyReward::RewardType rewardType, std::optional<VideoButtonState>& vidState,
                             const std::string& vidName, engine::GameObject* vidObj, engine::GameObject* lockObj,
                             engine::Material* mat, engine::UIText* lvlTxt);

    // A release or plain arrest waits on its interstitial; presses meanwhile are ignored.
    bool DecisionPending() const { return _decisionPending; }
    bool Resisting() const { return _resisting; }
    bool Ended() const { return _ended; }
    bool SearchActive() const { return _searchActive; }

private:
    bool Refused() const;
    void ReleaseDecided();
    void ArrestDecided();

    bool _decisionPending = false;
    bool _resisting = false;
    bool _ended = false;
    bool _searchActive = false;
};
