#pragma once
// The pull-over's control panels: stage one (pull over, spike), the interview (fine, alcohol test,
// search, let go), the panels after the test and after the search (arrest, let go), the flight
// panel and the cut scene, with what each button does.
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class Transform;
class UIText;
}  // namespace engine
class MoneyRVChanger;
class PullOverCarController;

namespace Levels::PullOver {

class PullOverManager;

class PullOverUIController : public engine::Behaviour {
public:
    static constexpr int32_t kTextToolVideoFailed = 746;
    static constexpr int32_t kTextNoCarInSight = 747;
    static constexpr const char* kActivate = "Activate";
    static constexpr const char* kDeActivate = "DeActivate";

    engine::Ref<PullOverManager> pullOverManager;
    engine::Ref<PullOverCarController> pullOverCarController;
    engine::Ref<engine::GameObject> tutorialHand;
    engine::Ref<engine::GameObject> ticketButton;
    engine::Ref<engine::Animator> pullOverButtons;
    engine::Ref<engine::Animator> pulledOverButtons;
    engine::Ref<engine::Animator> dizzyMeterButtons;
    engine::Ref<engine::Animator> searchButtons;
    engine::Ref<engine::GameObject> driverEscapeUI;
    engine::Ref<engine::Animator> cutSceneAnimator;
    engine::Ref<engine::UIText> foundItemText;
    engine::Ref<engine::Transform> foundItemTransform;
    std::shared_ptr<engine::Material> grayMat;
    engine::Ref<MoneyRVChanger> spikeChanger;

    // Panels.
    void Activate_StageOneButtons();
    void DeActivate_StageOneButtons();
    void Activate_StageTwoButtons(bool withTicket);
    void DeActivate_StageTwoButtons();
    void OpenDizzyMeterButtons();
    void CloseDizzyMeterButtons();
    void OpenSearchButtons();
    void CloseSearchButtons();
    void OpenDriverEscapeUI();
    void CloseDriveEscapeUI();
    void PlayCutScene();
    void Restart();
    void SetStageOneGrayscale(float amount);
    // The hand search's find: the item's name in red (dangerous) or green.
    void ItemFoundText(const std::string& foundItemName, bool isDangerousItem);

    // Buttons.
    void OnPullOver();
    void OnSpikeButtonPressed();
    void ConsumeSpike();
    void OnFineTicket();
    void OnAlcoholMeter();
    void OnWeedSearch();
    void OnArrestDriver();
    void OnLetgo_PhraseOne();
    void OnLetgo_DizzyMeter();
    void OnLetgo_BodySearch();
    void PlayButtonSoundVibration();
    void CloseTutorialHand();

    // A spike purchase is under way (from the tap until the spike is laid or the ad has answered).
    bool SpikeBusy() const { return _spikeBusy; }

private:
    bool CarReady() const;
    static void Toast(int32_t textId);
    static void Hide(engine::Animator* panel);
    void LetGoAfterAd(void (PullOverManager::*letGo)());

    bool _spikeBusy = false;
};

}  // namespace Levels::PullOver
