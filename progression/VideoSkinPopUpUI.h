#pragma once
// The offer of a free skin for one rewarded video: on some levels it picks a not-owned character,
// dog or car from its lists, and a watched video makes it owned and equipped on the inventory page.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/popups/IPopup.h"
#include "progression/InventoryTabManager.h"
#include "progression/VideoSkin.h"

class VideoSkinPopUpUI : public engine::Behaviour, public IPopup {
public:
    bool mainPopup = false;  // the popup shows
    std::string popupSpriteRenderer;
    std::vector<VideoSkinData> data;  // by VideoSkinType
    engine::Ref<InventoryTabManager> inventoryTabManager;
    int32_t whichSkinShown = -1;
    VideoSkinType currentSkinType = VideoSkinType::Char;

    void ShowPopup() override;
    void OnWatchEvent();
    void OnCloseButtonEvent() override;
    void SetPopupData();
};
