#pragma once
// The island map screen of the scene "IslandScene": six islands of five areas built in order with
// badges, one island on the platform at a time. The manager keeps the views (the screen opened from
// the tab, browsing the islands, the island as a backdrop), the selection and paging, the ribbons,
// and moves the persisted progress on to the next area and island.
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/narrator/CaptainPose.h"
#include "liveops/IslandController.h"

namespace IslandSpace {

class EyaletManager;

class IslandManager : public Singleton<IslandManager> {
public:
    enum class ShowState : int32_t { SuccessScene = 0, MainScene = 1, PassiveMainScene = 2 };

    ShowState testState = ShowState::SuccessScene;  // an editor field; not read
    engine::Ref<engine::Camera> mainCam;
    std::vector<engine::Ref<IslandController>> islandControllers;
    engine::Ref<engine::UIText> rightCurrencyCountTxt;
    engine::Ref<engine::UIText> leftCurrencyCountTxt;
    engine::Ref<engine::UIText> newComingCountTxt;
    engine::Ref<engine::UIText> buildingCountTxt;
    engine::Ref<engine::UIText> islandNameTxt;
    engine::Ref<engine::Transform> currencyButtonObj;
    engine::Ref<engine::Transform> currencyImg;
    engine::Ref<engine::Transform> leftCurrencyTra;
    engine::Ref<engine::Transform> rightCurrencyTra;
    engine::Ref<engine::GameObject> hitArea;  // not read
    engine::Ref<engine::GameObject> goEyaletButtonObj;
    engine::Ref<engine::GameObject> preButtonObj;
    engine::Ref<engine::GameObject> nextButtonObj;
    engine::Ref<engine::GameObject> mainCloseBtn;
    engine::Ref<engine::GameObject> eyaletCloseBtn;
    engine::Ref<engine::GameObject> insideParentObj;
    std::vector<std::shared_ptr<engine::Material>> passiveMats;  // by island
    std::vector<engine::Ref<engine::GameObject>> afterSuccessObjs;
    std::vector<engine::Ref<engine::GameObject>> afterMainViewObj;
    std::vector<engine::Ref<engine::GameObject>> openAfterPassiveMainView;
    std::vector<engine::Ref<engine::GameObject>> scaleAfterPassiveMainView;
    engine::Ref<EyaletManager> eyaletManager;
    engine::Ref<engine::ParticleSystem> confettiEffect;
    std::vector<engine::Ref<engine::Image>> buyukSeritImgs;
    std::vector<engine::Ref<engine::Image>> kucukSeritImgs;
    std::vector<engine::Ref<engine::Animator>> buyukSeritAnims;
    engine::Ref<engine::GameObject> playButtonObj;  // not read
    engine::Ref<engine::GameObject> collectAmountHolder;
    engine::Ref<engine::UIText> goldCollectText;
    engine::Ref<engine::UIText> cupCollectText;
    engine::Ref<engine::Image> collectAmountFillImage;
    int32_t staticIslandDiaAmount = 50;  // not read
    // What the platform shows, in words (the console reads it): set by the scene.
    engine::Ref<engine::UIText> viewStateTxt;

    int32_t _selectedIslandIndex = 0;
    int32_t _selectedAreaIndex = 0;
    int32_t _newComingAmount = 50;
    std::vector<engine::Tween> _islandTwes;
    engine::Tween _insideParentTwePos;
    engine::Tween _rootTwePos, _rootTweRot, _rootTweSca;
    std::vector<engine::Tween> _afterScaleTwe;
    std::vector<engine::Vector3> _afterScales = {{1, 1, 1},
                                                 {0.0025f, 0.05f, 0.0025f},
                                                 {0.0025f, 0.05f, 0.0025f},
                                                 {0.0025f, 0.05f, 0.0025f},
                                                 {0.0025f, 0.05f, 0.0025f},
                                                 {0.0025f, 0.05f, 0.0025f},
                                                 {0.0025f, 0.05f, 0.0025f}};
    ShowState _myState = ShowState::SuccessScene;
    int32_t _seritSira = 0;
    int32_t _islandGivenPrice = 0;
    int32_t _islandTotalPrice = 0;
    float _parentScene_mainY = 1.0f;
    float _parentScene_mainpassiveY = 1.0f;
    engine::Vector3 _passivePos{0.0f, -3.6f, 26.8f};
    engine::Vector3 _activePos{0.0f, 2.0f, 6.03f};
    engine::Vector3 _passiveSca{7.848705f, 7.848705f, 7.848705f};
    engine::Vector3 _activeSca{1.0f, 1.0f, 1.0f};
    engine::Vector3 _passiveRot{0.0f, 0.0f, 0.0f};
    engine::Vector3 _activeRot{-20.0f, 0.0f, 0.0f};
    std::vector<std::string> IslandNames = {"Texas", "Washington", "Los Angeles", "Miami", "Nevada", "New York"};  // not read

    // ---- properties ----
    engine::Camera* MainCam();
    ShowState MyState() const { return _myState; }
    int32_t currentIslandIndex() const;
    // Moves to an island; the same value re-selects the current island and sends the user properties.
    void SetCurrentIslandIndex(int32_t value);
    int32_t currentAreaIndex() const;
    // Advances the area; past the island's last area the island is complete.
    void SetCurrentAreaIndex(int32_t value);
    int32_t currentAreaPriceGiven() const;
    void SetCurrentAreaPriceGiven(int32_t value);
    IslandController* currentIsland() const;
    int32_t SelectedIslandIndex() const { return _selectedIslandIndex; }
    void SetSelectedIslandIndex(int32_t value);
    int32_t SelectedAreaIndex() const;
    bool currentIslandState() const;
    void SetCurrentIslandState(bool value);
    bool currentAreaState() const;
    void SetCurrentAreaState(bool value);
    int32_t currentAreaPriceTotal() const;
    int32_t NewComingAmount() const { return _newComingAmount; }
    void SetNewComingAmount(int32_t value) { _newComingAmount = value; }
    engine::Transform* CollectAmountTransform() const;
    int32_t IslandGivenPrice() const { return _islandGivenPrice; }
    int32_t IslandTotalPrice() const { return _islandTotalPrice; }
    int32_t IslandCount() const { return static_cast<int32_t>(islandControllers.size()); }

    bool GetState(int32_t areaIndex, int32_t islandIndex) const;
    int32_t GetAreaPriceGiven() const;
    // The price of an area, at least 1: a stored table with a 0, a negative or a missing price
    // would stall the area or divide its progress by zero, so such a price reads as the built-in one.
    int32_t GetAreaPriceTotal(int32_t areaIndex, int32_t islandIndex) const;
    int32_t GetGivenIslandPrice() const;
    int32_t GetTotalIslandPrice() const;

    // ---- the screen ----
    // The tab bar calls it when the island scene has loaded.
    void OnOpenIsland();
    void SetState(ShowState showState);
    void PassMainPage(bool fromFullState);
    void ShowCurrentIsland(bool showAnimation);
    void SetPagination(bool showAnimation);
    void ShowIsland(bool showAnimation);
    void HideAllIsland(int32_t selected, bool showAnimation);
    void SetSerit(bool showAnimation);
    void MovePlatformTo(bool passive, bool animated);
    // Shows or hides both badge counters and the reward bubble.
    void SetCurrencyTransformActives(bool isActive);

    // ---- buttons ----
    void OnCloseButtonClick();
    void OnPreButtonClick();
    void OnNextButtonClick();
    void OnGoEyaletBtnClick();
    void OnCupImageClicked();

    // The words of viewStateTxt for the platform as it is now.
    std::string ViewState() const;

    void Awake() override;
    void LateUpdate() override;
    // Hidden behind the state map: the platform's words go with it.
    void OnDisable() override;

private:
    // A save whose island, area or paid count lies outside the map is brought inside it, with a log.
    void ClampStoredProgress();
    void SendIslandUserProperties() const;
    void IslandEvent(const std::string& progress) const;
    void Narrate(int32_t localID, CaptainPose pose, float posY);
    void SetFakeGiven(int32_t value) const;
    void After(float seconds, std::function<void()> action);
    std::string _shownViewState;
};

}  // namespace IslandSpace
