/*
 * Fills one row of the rank page from a rank's data. Init stores the gifts and the two flags, then
 * SetYouState and SetGifts draw from those fields. Scene references that are unset are skipped, so
 * a row with missing pieces still shows the rest.
 */
#include "progression/RankRoadItem.h"

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* go = object.Get()) go->SetActive(value);
}

void Write(const engine::Ref<engine::UIText>& text, const std::string& value) {
    if (engine::UIText* t = text.Get()) t->SetText(value);
}

}  // namespace

void RankRoadItem::Init(const std::string& sprite, const std::string&, int32_t localID,
                        const std::vector<RankManager::Gift>& gifts, bool isYou, bool isActive) {
    Write(rankNameTxt, Localizator::Localize(localID, ""));
    if (engine::Image* badge = rankImg.Get()) badge->sprite = sprite;
    // Stored before the two calls below, which take no arguments and read these fields.
    _gifts = gifts;
    _isYou = isYou;
    _isActive = isActive;
    SetYouState();
    SetGifts();
}

void RankRoadItem::SetYouState() {
    Show(outline, _isActive);
    Show(youObj, _isYou);
    Show(totalLockObj, !_isActive);
    if (engine::Image* back = backFrameImg.Get()) {
        // Frame and tint follow different flags: a reached rank that is not the current one gets
        // activeIcon with a white tint.
        back->sprite = _isActive ? activeIcon : passiveIcon;
        back->color = _isYou ? activeColor : engine::Color::white;
    }
}

void RankRoadItem::SetGifts() {
    // All details are hidden first, so a refresh with fewer gifts leaves none of the earlier ones
    // showing.
    Show(goldItem, false);
    Show(diamondItem, false);
    Show(skinItem, false);
    for (const RankManager::Gift& gift : _gifts) {
        switch (gift.giftType) {
            case RankRoadEnums::GiftType::Gold:
                Show(goldItem, true);
                Write(goldTxt, std::to_string(gift.amount));
                break;
            case RankRoadEnums::GiftType::Diamond:
                Show(diamondItem, true);
                Write(diamondTxt, std::to_string(gift.amount));
                break;
            case RankRoadEnums::GiftType::SkinChar:
            case RankRoadEnums::GiftType::SkinDog:
            case RankRoadEnums::GiftType::SkinCar:
                Show(skinItem, true);
                if (engine::Image* image = skinImg.Get()) image->sprite = gift.skinIcon;
                // Gift types 2, 3 and 4 become tabs 0, 1 and 2; a SkinDog gift gives 3 - 2 = 1.
                _skinTabIndex = static_cast<int32_t>(gift.giftType) - static_cast<int32_t>(RankRoadEnums::GiftType::SkinChar);
                _skinItemIndex = gift.amount;
                break;
        }
    }
}

void RankRoadItem::OnGiftButtonClick() {
    GameManager::PlayButtonClick();
    engine::GameObject* box = giftBox.Get();
    if (!box) return;
    // activeInHierarchy also looks at the parents, so a box under a hidden parent counts as closed
    // and is set active.
    box->SetActive(!box->activeInHierarchy());
}
