/*
 * Fills one leaderboard row and keeps the values behind its getters. Init stores them, writes to
 * whichever widgets are bound and finishes with UpdateVisuals, which picks the background from
 * isYou; CloseYou drops that flag and restyles the row.
 */
#include "progression/LeadItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

// Null when the object's transform is not a RectTransform, so callers have to check.
engine::RectTransform* LeadItem::Rect() { return dynamic_cast<engine::RectTransform*>(&gameObject().transform()); }

// Adds the group on first need; later calls find that same one.
engine::CanvasGroup& LeadItem::Group() {
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) return *group;
    return gameObject().AddComponent<engine::CanvasGroup>();
}

void LeadItem::Init(int32_t line, const std::string& avatarSprite, const std::string& frameSprite,
                    const std::string& nickName, int32_t rank, int32_t cupCount, bool you, const std::string& rankImage,
                    bool changeName) {
    SetVisibility(true);
    lineNum = line;
    rankNum = rank;
    cups = cupCount;
    isYou = you;
    nickname = nickName;
    if (engine::UIText* text = lineNumTxt.Get()) text->SetText(std::to_string(lineNum));
    if (engine::UIText* text = cupsTxt.Get()) text->SetText(std::to_string(cups));
    // A reused row keeps its shown name and pictures unless it is the player's, the caller asks
    // for a change, or nothing was shown yet.
    if (isYou || changeName || !nameChanged) {
        nameChanged = true;
        // Names are shown as written: a "<" in a bot file must not turn into markup.
        if (engine::UIText* text = nickTxt.Get()) {
            text->richText = false;
            text->SetText(nickName);
        }
        if (engine::Image* image = frameImg.Get()) image->sprite = frameSprite;
        if (engine::Image* image = avatarImg.Get()) image->sprite = avatarSprite;
    }
    if (engine::Image* image = rankImg.Get()) image->sprite = rankImage;
    UpdateVisuals();
}

// Only the alpha changes; the object stays active.
void LeadItem::SetVisibility(bool visible) { Group().alpha = visible ? 1.0f : 0.0f; }

void LeadItem::UpdateVisuals() {
    engine::Image* back = backImg.Get();
    if (!back) return;
    if (!selectedSprite.empty()) {
        back->sprite = isYou ? selectedSprite : unselectedSprite;
        // White leaves the sprite's own colours untinted.
        back->color = engine::Color::white;
    } else {
        back->color = isYou ? selectedColor : unselectedColor;
    }
}

void LeadItem::CloseYou() {
    isYou = false;
    UpdateVisuals();
}
