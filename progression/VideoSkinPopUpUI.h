#pragma once
// The offer of a free skin for one rewarded video: on some levels it picks a not-owned character,
// dog or car from its lists, and a watched video makes it owned and equipped on the inventory page.
// The main page's free-skin button asks the popup queue for its slot; the button shows only at a
// level that offers something.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "flow/popups/IPopup.h"
#include "progression/InventoryTabManager.h"
#include "progression/VideoSkin.h"

class VideoSkinPopUpUI : public engine::Behaviour, public IPopup {
public:
    engine::Ref<engine::GameObject> mainPopup;
    engine::Ref<engine::Image> popupSpriteRenderer;
    std::vector<VideoSkinData> data;  // by VideoSkinType
    engine::Ref<InventoryTabManager> inventoryTabManager;
    int32_t whichSkinShown = -1;
    VideoSkinType currentSkinType = VideoSkinType::Char;

    void ShowPopup() override;
    void OnWatchEvent();
    void OnCloseButtonEvent() override;
    void SetPopupData();

    // The main page's button that opens the offer.
    engine::Ref<engine::GameObject> offerButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Shown while the current level offers a tab with a not-owned item; on every main-menu show.
    void RefreshOfferButton();
    // The button's tap: the offer's slot on the main page's request queue.
    void RequestOffer();
    // Whether the current level offers something not owned yet.
    bool HasOffer() const;
};
