/*
 * Looks up the icon styles and sprite names of the ladder's rewards and puts a fallback picture
 * where a style has none. The style lookups end in Resolve once an entry is chosen, and answer
 * EmptyStyle when nothing matches. The sprite lookups return only a name and apply the fallback
 * last, so an unknown item still gets a picture there. One shared instance serves static callers:
 * Awake or the first search sets it, and its own destruction clears it.
 */
#include "liveops/AdLadderRewardSpriteRegistry.h"

#include <algorithm>
#include <cctype>

#include "engine/objects/Ref.h"
#include "engine/runtime/Runtime.h"

namespace {

engine::Ref<AdLadderRewardSpriteRegistry> g_instance;

// The sizes are compared first because this form of std::equal takes no end for b and would read
// past a shorter one.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Without the cast, a char with a negative value would be undefined behaviour in
               // tolower.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const AdLadderIconStyle AdLadderRewardSpriteRegistry::EmptyStyle{};

AdLadderRewardSpriteRegistry* AdLadderRewardSpriteRegistry::Instance() {
    // The search runs only while nothing is registered; if it finds nothing, the next call
    // searches again.
    if (!g_instance) g_instance = engine::Ref<AdLadderRewardSpriteRegistry>(engine::FindObjectOfType<AdLadderRewardSpriteRegistry>());
    return g_instance.Get();
}

AdLadderIconStyle AdLadderRewardSpriteRegistry::Resolve(const AdLadderIconStyle* style) const {
    if (!style) return EmptyStyle;
    if (!style->sprite.empty() || fallbackSprite.empty()) return *style;
    // The fallback goes into a copy, so the configured style keeps its empty sprite.
    AdLadderIconStyle resolved = *style;
    resolved.sprite = fallbackSprite;
    return resolved;
}

AdLadderIconStyle AdLadderRewardSpriteRegistry::GetStyle(AdLadderRewardKind kind) const {
    switch (kind) {
        case AdLadderRewardKind::Coin: return Resolve(&coin);
        case AdLadderRewardKind::Gem: return Resolve(&gem);
        case AdLadderRewardKind::Badge: return Resolve(&badge);
    }
    // Reached only by a value outside the three enumerators, such as a cast number.
    return EmptyStyle;
}

AdLadderIconStyle AdLadderRewardSpriteRegistry::GetItemStyle(const std::string& itemId) const {
    if (itemId.empty()) return EmptyStyle;
    for (const NamedItemIcon& entry : items)
        if (!entry.itemId.empty() && EqualsIgnoringCase(entry.itemId, itemId)) return Resolve(&entry.style);
    return EmptyStyle;
}

AdLadderIconStyle AdLadderRewardSpriteRegistry::GetChestStyle(const AdLadderRewardDefinition& reward, int contentCount) const {
    // With three contents, one of them a badge, this chest is tried first, then chestTwoWithBadge,
    // then chestTwo; the first two are passed over when they have no sprite.
    if (contentCount > 2 && !chestThreePlus.sprite.empty()) return Resolve(&chestThreePlus);
    // A single content is not a chest.
    if (contentCount < 2) return EmptyStyle;
    if (reward.badge > 0 && !chestTwoWithBadge.sprite.empty()) return Resolve(&chestTwoWithBadge);
    return Resolve(&chestTwo);
}

std::string AdLadderRewardSpriteRegistry::SpriteOrFallback(const AdLadderIconStyle* style) const {
    return style ? OrFallback(style->sprite) : fallbackSprite;
}

std::string AdLadderRewardSpriteRegistry::GetSprite(AdLadderRewardKind kind) const {
    switch (kind) {
        case AdLadderRewardKind::Coin: return SpriteOrFallback(&coin);
        case AdLadderRewardKind::Gem: return SpriteOrFallback(&gem);
        case AdLadderRewardKind::Badge: return SpriteOrFallback(&badge);
    }
    return fallbackSprite;
}

std::string AdLadderRewardSpriteRegistry::GetItemSprite(const std::string& itemId) const {
    return OrFallback(GetItemStyle(itemId).sprite);
}

std::string AdLadderRewardSpriteRegistry::GetChestSprite(const AdLadderRewardDefinition& reward, int contentCount) const {
    return OrFallback(GetChestStyle(reward, contentCount).sprite);
}

void AdLadderRewardSpriteRegistry::Awake() {
    // The first registry to register stays; a later one does not replace it.
    if (!g_instance) g_instance = engine::Ref<AdLadderRewardSpriteRegistry>(this);
}

void AdLadderRewardSpriteRegistry::OnDestroy() {
    if (g_instance.Get() == this) g_instance = engine::Ref<AdLadderRewardSpriteRegistry>();
}
