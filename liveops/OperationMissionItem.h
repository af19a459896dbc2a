#pragma once
// One row of an operation's mission list: its title, its need, its state (complete, playable,
// ad to play, greyed) and its play buttons. The bus-escape and stadium rows differ only in their
// owner and in what the operation names (BombMissionUIItem, ShooterMissionUIItem).
#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "liveops/MissionNeed.h"
#include "persistence/TransitionLoadType.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine

class OperationMissionItem : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::UIText> missionTxt;
    engine::Ref<engine::GameObject> playVidBtnObj;
    engine::Ref<engine::GameObject> playBtnObj;
    engine::Ref<engine::GameObject> passivePanelObj;
    engine::Ref<engine::GameObject> completePanelObj;
    engine::Ref<engine::Image> seritImg;
    engine::Ref<engine::Image> rankImg;
    engine::Ref<engine::Image> backImg;
    engine::Ref<engine::GameObject> GoldObj;
    engine::Ref<engine::GameObject> DiamondObj;
    engine::Ref<engine::GameObject> RankObj;
    engine::Ref<engine::UIText> goldTxt;
    engine::Ref<engine::UIText> diamondTxt;
    engine::Ref<engine::UIText> playBtnTxt;
    engine::Ref<engine::UIText> playVidBtnTxt;
    engine::Ref<engine::UIText> completeTxt;

    // Set by the list.
    MissionNeed need;
    int32_t index = 0;
    bool isActive = false;

    // The labels of the buttons and of the completed mark.
    void OnEnable() override;

    void OnPlayBtnClick();
    void OnPlayVidBtnClick();
    void AfterClickPlay();
    void SetNeedView();
    void SetRank();
    void SetGold();
    void SetDiamond();

    // A rewarded ad asked by this row has not answered yet: taps are ignored meanwhile.
    bool AdPending() const { return _adPending; }

protected:
    // What the operation names: the currency context of payments, the ad's reward parameter, the
    // load that starts its level; and its list, closed once a mission starts.
    virtual const char* PaymentContext() const = 0;
    virtual const char* AdReward() const = 0;
    virtual TransitionLoadType LoadType() const = 0;
    virtual void CloseList() = 0;

private:
    bool _adPending = false;
};
