/*
 * Picks the ticket and video icons once, then redraws the buttons from the current ticket count,
 * first in Awake and later whenever the game manager's ticket event fires.
 */
#include "flow/currency/SkipAdSceneHolder.h"

#include "core/events/ZeltaBus.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/currency/ResourceManager.h"

using Zelta::Events::ZeltaBus;

void SkipAdSceneHolder::Awake() {
    // The icons must be chosen before the first redraw, which copies them into the images.
    SetSprites();
    UpdateSkipIUIShowers();
    // The key is the game manager's; without one no ticket change can be announced.
    if (const auto* game = GameManager::instance()) {
        // The key is kept as a copy so that OnDestroy can unsubscribe without the game manager. An
        // empty key there means that no subscription was made.
        subscribedKey_ = game->OnSkipAdUpdatedEvent;
        ZeltaBus::Subscribe(subscribedKey_, this, &SkipAdSceneHolder::UpdateSkipIUIShowers);
    }
}

void SkipAdSceneHolder::OnDestroy() {
    if (!subscribedKey_.empty()) ZeltaBus::Unsubscribe(subscribedKey_, this, &SkipAdSceneHolder::UpdateSkipIUIShowers);
}

void SkipAdSceneHolder::SetSprites() {
    if (isSpritesSet) return;
    const auto* game = GameManager::instance();
    // An override set in the editor comes first, then the game manager's icon, then an empty name
    // when neither exists.
    skipItSprite = !ticketSpriteOverride.empty() ? ticketSpriteOverride : game ? game->skipItSprite : std::string();
    rvSprite = !videoSpriteOverride.empty() ? videoSpriteOverride : game ? game->rvSprite : std::string();
    isSpritesSet = true;
}

void SkipAdSceneHolder::UpdateSkipIUIShowers() {
    const int32_t count = ResourceManager::GetSkipAdTicketCount();
    for (const auto& image : rvButtonImages)
        if (auto* i = image.Get()) i->sprite = count > 0 ? skipItSprite : rvSprite;
    for (const auto& amount : rvSkipAmountTxts) {
        auto* text = amount.Get();
        if (!text) continue;
        // At 0 the text is hidden and its old amount left in place; with 3 tickets it shows "+3".
        text->gameObject().SetActive(count > 0);
        if (count > 0) text->SetText(std::string("+").append(std::to_string(count)));
    }
}
