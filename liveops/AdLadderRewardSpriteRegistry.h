#pragma once
// The pictures of the ad ladder's rewards: the three currencies, each named game item, and the
// chests that stand for steps with several contents, with a fallback picture for any style
// without one. Every failed lookup answers EmptyStyle.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "liveops/AdLadderIconStyle.h"
#include "liveops/AdLadderRewardDefinition.h"
#include "liveops/AdLadderRewardKind.h"
#include "liveops/NamedItemIcon.h"

class AdLadderRewardSpriteRegistry : public engine::Behaviour {
public:
    AdLadderIconStyle coin;
    AdLadderIconStyle gem;
    AdLadderIconStyle badge;
    std::vector<NamedItemIcon> items;
    AdLadderIconStyle chestTwo;
    AdLadderIconStyle chestTwoWithBadge;
    AdLadderIconStyle chestThreePlus;  // three or four contents
    std::string fallbackSprite;

    static const AdLadderIconStyle EmptyStyle;

    // The registered registry, else the first one in the loaded scenes (then kept); may be null.
    static AdLadderRewardSpriteRegistry* Instance();

    // The style itself when it has a picture or there is no fallback, else a copy with the fallback
    // picture. EmptyStyle for null.
    AdLadderIconStyle Resolve(const AdLadderIconStyle* style) const;
    AdLadderIconStyle GetStyle(AdLadderRewardKind kind) const;
    AdLadderIconStyle GetCoinStyle() const { return Resolve(&coin); }
    AdLadderIconStyle GetGemStyle() const { return Resolve(&gem); }
    AdLadderIconStyle GetBadgeStyle() const { return Resolve(&badge); }
    // The first entry whose name equals the item's ignoring case, resolved; EmptyStyle (no fallback)
    // when none does.
    AdLadderIconStyle GetItemStyle(const std::string& itemId) const;
    AdLadderIconStyle GetChestStyle(const AdLadderRewardDefinition& reward, int contentCount) const;

    std::string SpriteOrFallback(const AdLadderIconStyle* style) const;
    std::string GetSprite(AdLadderRewardKind kind) const;
    std::string GetCoinSprite() const { return GetSprite(AdLadderRewardKind::Coin); }
    std::string GetGemSprite() const { return GetSprite(AdLadderRewardKind::Gem); }
    std::string GetBadgeSprite() const { return GetSprite(AdLadderRewardKind::Badge); }
    std::string GetItemSprite(const std::string& itemId) const;
    std::string GetChestSprite(const AdLadderRewardDefinition& reward, int contentCount) const;

    void Awake() override;
    void OnDestroy() override;

private:
    std::string OrFallback(const std::string& sprite) const { return sprite.empty() ? fallbackSprite : sprite; }
};
