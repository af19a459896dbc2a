#pragma once
// The car flow at the border barrier: the queue of the level's stage, each car's arrival with its
// info cards, let go, search with the four tools, nothing found, and the quota end.
//
// A let-go decision takes effect in the interstitial's continuation; from the press until the next
// car arrives every further press is ignored, so a second press cannot skip a car.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "minigames/checkpoint/border/BorderCheckController.h"
#include "minigames/shared/fightkit/PricedToolPurchase.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Transform;
class UIText;
}  // namespace engine
class MoneyRVChanger;
class RoadmapManager;

class BorderCarManager : public engine::Behaviour {
public:
    using CheckStage = BorderCheckController::CheckStage;

    static constexpr float kArrive = 1.0f;
    static constexpr float kLeave = 2.0f;
    static constexpr float kNextCar = 1.0f;
    static constexpr float kCameraBack = 1.0f;
    static constexpr float kBanner = 2.0f;
    static constexpr float kQuotaEndDelay = 2.0f;
    static constexpr float kFailedSearch = 0.25f;
    static constexpr int32_t kTextStillHas = 709;
    static constexpr int32_t kTextNothing = 710;

    struct CarInfo {
        std::string message;
        bool isPositive = false;
    };

    // Editor-set.
    engine::Ref<engine::GameObject> infoObj, bottomBtns, searchToolsPanel, dailyQuotaObj;
    engine::Ref<engine::GameObject> nothingFoundObj, nothingFoundObjTryTxt, nothingFoundObjCleanTxt, nothingFoundObjTry,
        nothingFoundObjClean;
    engine::Ref<engine::Transform> cam;
    engine::Ref<DogRotater> dogRotater;
    engine::Vector3 camCheckPos, camCheckRot;
    engine::Ref<engine::Animator> bariyerAnimator;
    std::vector<engine::Ref<engine::UIText>> infoTxts;
    std::vector<engine::Ref<engine::Image>> infoImgs;
    float carStartPosZ = 0.0f;
    float carStopPosZ = 0.0f;  // not read: each car carries its own stop
    float carGoPosZ = 0.0f;
    engine::Color positiveColor, negativeColor;
    std::vector<int32_t> positiveLocalID, negativeLocalID;
    int32_t carQuota = 1;
    engine::Ref<RoadmapManager> roadmapManager;
    engine::Color passiveButtonColor, activeButtonColor;
    engine::Ref<engine::Image> mirrorBtnBackImg, mirrorBtnIconImg;
    engine::Ref<engine::UIText> mirrorBtnTxt;
    engine::Ref<engine::Image> flashBtnBackImg, flashBtnIconImg;
    engine::Ref<engine::UIText> flashBtnTxt;
    engine::Ref<engine::Image> detectorBtnBackImg, detectorBtnIconImg;
    engine::Ref<engine::UIText> detectorBtnTxt;
    engine::Ref<engine::Image> dogBtnBackImg, dogBtnIconImg;
    engine::Ref<engine::UIText> dogBtnTxt;
    engine::Ref<engine::GameObject> suspectCarObj;
    engine::Ref<engine::GameObject> handTutorial1, handTutorial2;
    engine::Ref<MoneyRVChanger> detectorChanger, dogChanger;

    void OnEnable() override { _isReady = true; }
    void OnDisable() override { _isReady = true; }
    void Update() override;

    void Init(const CheckStage& selectedStage, const std::vector<CheckStage>& allStages, BorderCheckController& checkController);
    void LetCarCome(float duration);
    void CheckNextCar();
    void LetCarGo();
    void OnLetGoClick();
    void OnPoliceButtonClick();
    void RefreshInfoAmounts() {}

    // The tool panel.
    void OnSearchMirrorButtonClick();
    void OnFlashlightButtonClick();
    void OnDetectorButtonClick();
    void OnDogButtonClick();
    void OnSearchLetGoClick();
    void DetectorAction();
    void DogAction();
    void SetNothingFound(bool stillHas);
    void SetCameraToCheckTransform();
    void SetButtonStateView(engine::Image* back, engine::Image* icon, engine::UIText* text, bool state);

    bool IsThisCarSelected() const { return _isThisCarSelected; }
    bool IsThisToolCanFind() const { return _isThisToolCanFind; }
    bool IsReady() const { return _isReady; }
    void SetIsReady(bool value) { _isReady = value; }

    // What the console shows.
    int32_t PassingCarCount() const { return _passingCarCount; }
    int32_t Quota() const;
    const std::vector<CheckStage>& Queue() const { return _stages; }
    const std::vector<CarInfo>& Cards() const { return _cards; }
    bool CarWaiting() const { return _carWaiting; }
    bool DecisionPending() const { return _decisionPending; }
    // A let-go asked for and waiting for its interstitial to close.
    bool LetGoAwaitingAd() const { return _letGoAwaitingAd; }
    bool ResultRequested() const { return _resultRequested; }
    bool ToolAvailable(DogRotater::SearchTool tool) const;

private:
    // The next car at the barrier (after LetCarCome's delay).
    void CarComes();
    // A car that drove off is hidden, unless it came again meanwhile.
    void HideCar(const engine::Ref<engine::GameObject>& car, int32_t serial);
    // The nothing-found banner's end: the tool panel again, or the clean car let go.
    void AfterNothingFound(bool clean);
    void ShowInfoCards();
    void FreeTool(DogRotater::SearchTool tool, bool& available);
    // Hides the walk and the panels, then starts the walk with `tool`.
    void StartSearch(DogRotater::SearchTool tool);
    void BuyTool(DailyReward::RewardType type, const engine::Ref<MoneyRVChanger>& price, const char* goldContext,
                 const char* adReward, bool available, void (BorderCarManager::*action)());
    // The let-go after the interstitial; `fromPanel` is the tool panel's own let-go.
    void LetGoDecided(bool fromPanel);
    // The let-go of a clean car after its nothing-found banner: as the bottom button's, without its
    // narrator check, so a line spoken at that moment cannot leave the car standing.
    void LetGoAfterSearch();
    void RequestLetGo(bool fromPanel);
    void HideCarUI();
    bool Busy() const;

    int32_t _passingCarCount = 0;
    bool _isThisCarSelected = false;
    bool _isThisToolCanFind = false;
    bool _mirrorButtonActive = true, _flashlightButtonActive = true, _detectorButtonActive = true, _dogButtonActive = true;
    engine::Ref<engine::Transform> _carTra;
    engine::Ref<BorderCheckController> _checkController;
    std::vector<CheckStage> _stages;
    CheckStage _selectedStage;
    bool _hasSelectedStage = false;
    bool _isReady = true;
    bool _carWaiting = false;
    bool _decisionPending = false;
    bool _letGoAwaitingAd = false;
    bool _resultRequested = false;
    // Counts arrivals, so that a model driving off can tell whether it has come again meanwhile.
    int32_t _arrivalSerial = 0;
    std::vector<CarInfo> _cards;
    PricedToolPurchase _purchase;
    engine::Coroutine _arrival;
};
