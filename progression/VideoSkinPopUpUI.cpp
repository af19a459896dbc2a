/*
 * Offers an item the player does not own in return for a rewarded video, with the tab chosen by
 * the current level. HasOffer decides whether the button shows, and is asked again at the start,
 * on SHOW_MAINMENU and on closing. The button's tap only queues a request; SetPopupData draws the
 * item, and whichSkinShown and currentSkinType carry the choice to OnWatchEvent. A completed video
 * stores the item as owned, closes the popup and then leads the menu to it.
 */
#include "progression/VideoSkinPopUpUI.h"

#include <optional>
#include <string>

#include "core/runtime/ZeltaLogger.h"
#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "engine/math/Random.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/popups/PopupManager.h"
#include "persistence/DataModel.h"
#include "progression/InventoryManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::DataModel;

namespace {

// The offered tab by level: every eighth level from 3, 4 and 5 on.
std::optional<VideoSkinType> OfferedType(int32_t level) {
    // Level 11 leaves 3 and offers a dog, 12 a car and 13 a character; level 14 leaves 6 and
    // offers nothing.
    switch (level % 8) {
        case 5: return VideoSkinType::Char;
        case 3: return VideoSkinType::Dog;
        case 4: return VideoSkinType::Car;
        default: return std::nullopt;
    }
}

}  // namespace

void VideoSkinPopUpUI::Awake() {
    Zelta::Events::ZeltaBus::Subscribe(Zelta::Events::MenuEvents::SHOW_MAINMENU, this, &VideoSkinPopUpUI::RefreshOfferButton);
}

void VideoSkinPopUpUI::Start() { RefreshOfferButton(); }

void VideoSkinPopUpUI::OnDestroy() {
    Zelta::Events::ZeltaBus::Unsubscribe(Zelta::Events::MenuEvents::SHOW_MAINMENU, this,
                                         &VideoSkinPopUpUI::RefreshOfferButton);
}

bool VideoSkinPopUpUI::HasOffer() const {
    const std::optional<VideoSkinType> type = OfferedType(DataModel::CurrentLevel().Value());
    // The enum value is both the index into data and the tab number in the saved inventory, so
    // data has to stand in enum order.
    if (!type || static_cast<size_t>(*type) >= data.size()) return false;
    const int32_t tab = static_cast<int32_t>(*type);
    for (int32_t item : data[static_cast<size_t>(tab)].whichIndex)
        if (!DataModel::InventoryStates().Item(tab, item)) return true;
    return false;
}

void VideoSkinPopUpUI::RefreshOfferButton() {
    if (engine::GameObject* button = offerButton.Get()) button->SetActive(HasOffer());
}

void VideoSkinPopUpUI::RequestOffer() {
    GameManager::PlayButtonClick();
    if (MainPageOrganizator* queue = MainPageOrganizator::instance())
        queue->SendPopupRequest(PopupType::UnlockNewCharacter, false);
    else
        Zelta::Utils::ZeltaLogger::LogWarning("[Inventory] No main page queue; the video-skin offer is not opened.");
}

void VideoSkinPopUpUI::ShowPopup() { SetPopupData(); }

void VideoSkinPopUpUI::SetPopupData() {
    // Cleared first, so that after a set-up that finds nothing OnWatchEvent returns at once.
    whichSkinShown = -1;
    const std::optional<VideoSkinType> type = OfferedType(DataModel::CurrentLevel().Value());
    const size_t slot = type ? static_cast<size_t>(*type) : 0;
    if (type && slot >= data.size())
        Zelta::Utils::ZeltaLogger::LogError("[Inventory] The video offer has no list for tab " + std::to_string(slot) + ".");
    // Holds positions in whichIndex, not item numbers, because the pictures are parallel to that
    // list: with items 4, 7 and 9 and only 4 owned, it holds 1 and 2.
    std::vector<int32_t> candidates;
    if (type && slot < data.size()) {
        const auto& offer = data[slot].whichIndex;
        for (size_t i = 0; i < offer.size(); ++i)
            if (!DataModel::InventoryStates().Item(static_cast<int32_t>(slot), offer[i]))
                candidates.push_back(static_cast<int32_t>(i));
    }
    // Also reached when the level offers no tab. It goes through the normal close, so the popup
    // manager still learns that this popup has ended.
    if (candidates.empty()) {
        OnCloseButtonEvent();
        return;
    }
    whichSkinShown = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
    // The type is set here for certain: candidates are gathered only when there is one.
    currentSkinType = *type;
    if (engine::GameObject* panel = mainPopup.Get()) panel->SetActive(true);
    const auto& pictures = data[slot].sprites;
    if (engine::Image* picture = popupSpriteRenderer.Get())
        picture->sprite =
            whichSkinShown < static_cast<int32_t>(pictures.size()) ? pictures[static_cast<size_t>(whichSkinShown)] : "";
}

void VideoSkinPopUpUI::OnWatchEvent() {
    if (whichSkinShown < 0) return;
    const size_t slot = static_cast<size_t>(currentSkinType);
    // Turns the drawn position back into the item number, which the inventory calls below need.
    const int32_t item = data[slot].whichIndex[static_cast<size_t>(whichSkinShown)];
    // The same prefix names the dogs and cars too.
    AmplitudeManager::LogAdEvent("popup", "character_index_" + std::to_string(item), AdTypeParam::Rewarded);
    engine::Ref<VideoSkinPopUpUI> self(this);
    ZeltaSDK::AdManager::ShowRewarded(
        [self, item](ZeltaSDK::RewardedResponse response) {
            // Nothing is given when the popup no longer exists or the video was not completed.
            VideoSkinPopUpUI* popup = self.Get();
            if (!popup || !response.isRewardedCompleted) return;
            const int32_t tab = static_cast<int32_t>(popup->currentSkinType);
            // The offer owns the item outright: no first-skin quest counts for it.
            DataModel::InventoryStates().SetItem(tab, item, true);
            DataModel::InventoryAmounts().SetItem(tab, item, 0);
            // Ownership is stored before this, so the button refresh inside the close already
            // counts the item as owned.
            popup->OnCloseButtonEvent();
            InventoryManager* inventory = InventoryManager::instance();
            if (inventory) inventory->SetSkinPrices();
            if (HomeLayoutManager* home = HomeLayoutManager::instance()) {
                home->FireShowCallback(1);
                home->OnButtonClick(1);
            }
            if (InventoryTabManager* tabs = popup->inventoryTabManager.Get()) tabs->OnButtonClick(tab);
            // Selected last, once the item is owned and the page and tab have been switched.
            if (inventory) inventory->OnSelectEvent(tab, item, false);
        },
        1);
}

// Serves the close button, an offer with nothing to show and the end of a rewarded video.
void VideoSkinPopUpUI::OnCloseButtonEvent() {
    if (engine::GameObject* panel = mainPopup.Get()) panel->SetActive(false);
    RefreshOfferButton();
    PopupManager::OnActivePopupEnded(*this);
}
