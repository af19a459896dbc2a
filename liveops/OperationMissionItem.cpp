/*
 * Handles one mission row after the list has filled it in: it draws the need and reacts to the two
 * play buttons. The play button pays where the need has a price, while the video button starts the
 * mission after a completed ad without any payment. Both paths meet in AfterClickPlay, which
 * starts the level transition and closes the lists. The row relies on need being set before
 * SetNeedView or a click reads it.
 */
#include "liveops/OperationMissionItem.h"

#include <string>

#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/currency/ResourceManager.h"
#include "flow/game/GameManager.h"
#include "flow/levels/Transition.h"
#include "liveops/OperationMissionList.h"
#include "progression/RankManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

namespace {

using Zelta::Utils::ZeltaLogger;

constexpr int32_t kPlayTextId = 314;
constexpr int32_t kCompletedTextId = 878;

void SetText(const engine::Ref<engine::UIText>& text, const std::string& value) {
    if (engine::UIText* t = text.Get()) t->SetText(value);
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.Get()) go->SetActive(on);
}

}  // namespace

void OperationMissionItem::OnEnable() {
    const std::string play = Localizator::Localize(kPlayTextId, "PLAY");
    SetText(playBtnTxt, play);
    SetText(playVidBtnTxt, play);
    SetText(completeTxt, Localizator::Localize(kCompletedTextId, "COMPLETED"));
}

void OperationMissionItem::OnPlayBtnClick() {
    GameManager::PlayButtonClick();
    // A rank is a condition, not a price, so nothing is taken and it is not tested again here.
    // Gold is checked once more, and a shortfall leaves the list open. A free need of -1 passes
    // that check and skips the payment.
    switch (need.needType) {
        case MissionNeed::NeedType::Rank:
            AfterClickPlay();
            break;
        case MissionNeed::NeedType::Gold:
            if (ResourceManager::GetGoldCount() < need.amount) return;
            // The price goes in as a negative number: a need of 200 passes -200.
            if (need.amount > 0) ResourceManager::SetGoldCount(-need.amount, PaymentContext());
            AfterClickPlay();
            break;
        case MissionNeed::NeedType::Diamond:
            // The list offers this button only while the diamonds suffice.
            if (need.amount > 0) ResourceManager::SetDiamondCount(-need.amount, PaymentContext());
            AfterClickPlay();
            break;
    }
}

void OperationMissionItem::OnPlayVidBtnClick() {
    // A second tap before the ad's answer would ask a second ad and start a second transition.
    if (_adPending) return;
    GameManager::PlayButtonClick();
    AmplitudeManager::LogAdEvent("play_free", AdReward(), AdTypeParam::Rewarded);
    // Set before the ad is asked for, so that an answer arriving within the call itself still
    // clears it.
    _adPending = true;
    engine::Ref<OperationMissionItem> self(this);
    ZeltaSDK::AdManager::ShowRewarded(
        [self](ZeltaSDK::RewardedResponse response) {
            if (!self) return;
            // Cleared whatever the result, so after an ad that was not completed the row takes
            // taps again.
            self->_adPending = false;
            if (response.isRewardedCompleted) self->AfterClickPlay();
        },
        1);
}

void OperationMissionItem::AfterClickPlay() {
    if (Transition* transition = Transition::instance())
        transition->Show(LoadType(), nullptr);
    else
        ZeltaLogger::LogError("[Missions] No transition; the mission cannot start.", this);
    CloseList();
    CloseOperationMissionLists();
}

// The parent of GoldObj is the whole need area. It is switched on before the switch because
// SetGold may hide it again.
void OperationMissionItem::SetNeedView() {
    // Only a free need hides the need area (SetGold); a row filled again with another need shows it.
    if (engine::GameObject* gold = GoldObj.Get())
        if (engine::Transform* area = gold->transform().parent()) area->gameObject().SetActive(true);
    switch (need.needType) {
        case MissionNeed::NeedType::Rank:
            SetRank();
            break;
        case MissionNeed::NeedType::Gold:
            SetGold();
            break;
        case MissionNeed::NeedType::Diamond:
            SetDiamond();
            break;
    }
}

void OperationMissionItem::SetRank() {
    Show(RankObj, true);
    Show(GoldObj, false);
    Show(DiamondObj, false);
    engine::Image* image = rankImg.Get();
    const RankManager* ranks = RankManager::instance();
    if (!image || !ranks || ranks->rankData.empty()) return;
    const int32_t count = static_cast<int32_t>(ranks->rankData.size());
    // Wraps the rank into the icons there are: with 10 ranks, a need of 12 shows icon 2. Without
    // rank data the image keeps its former sprite.
    const int32_t at = ((need.amount % count) + count) % count;
    image->sprite = ranks->rankData[static_cast<size_t>(at)].icon;
}

void OperationMissionItem::SetGold() {
    Show(RankObj, false);
    Show(GoldObj, true);
    Show(DiamondObj, false);
    // A free need writes "-1" here, which stays unseen because the area is hidden below.
    SetText(goldTxt, std::to_string(need.amount));
    // The free need hides the whole need area.
    if (engine::GameObject* gold = GoldObj.Get())
        if (engine::Transform* area = gold->transform().parent()) area->gameObject().SetActive(need.amount >= 0);
}

void OperationMissionItem::SetDiamond() {
    Show(RankObj, false);
    Show(GoldObj, false);
    Show(DiamondObj, true);
    SetText(diamondTxt, std::to_string(need.amount));
}
