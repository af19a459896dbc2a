#pragma once
// One row of the rank page: the rank's badge and name, whether it is reached or the current rank,
// and the gift details box.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "progression/RankManager.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine

class RankRoadItem : public engine::Behaviour {
public:
    // ---- editor-set ----
    engine::Color activeColor = engine::Color::white;  // tint of the current rank's row
    std::string passiveIcon;                           // back frame of a locked row
    std::string activeIcon;                            // back frame of a reached row
    engine::Ref<engine::Image> backFrameImg;
    engine::Ref<engine::UIText> rankNameTxt;
    engine::Ref<engine::Image> rankImg;
    engine::Ref<engine::GameObject> youObj;
    engine::Ref<engine::GameObject> totalLockObj;
    engine::Ref<engine::GameObject> outline;
    engine::Ref<engine::GameObject> giftBox;
    engine::Ref<engine::GameObject> goldItem;
    engine::Ref<engine::GameObject> skinItem;
    engine::Ref<engine::GameObject> diamondItem;
    engine::Ref<engine::UIText> goldTxt;
    engine::Ref<engine::UIText> diamondTxt;
    engine::Ref<engine::Image> skinImg;

    // ---- state ----
    std::vector<RankManager::Gift> _gifts;
    bool _isYou = false;
    bool _isActive = false;
    int32_t _skinTabIndex = 0;
    int32_t _skinItemIndex = 0;

    // `rankName` is the analytics name and is not shown; the row shows the text `localID`.
    void Init(const std::string& sprite, const std::string& rankName, int32_t localID,
              const std::vector<RankManager::Gift>& gifts, bool isYou, bool isActive);
    void SetYouState();
    // Shows one detail per gift kind; a later gift of a kind overwrites the earlier one's text.
    void SetGifts();
    // The row's gift button: toggles the gift details box.
    void OnGiftButtonClick();
};
