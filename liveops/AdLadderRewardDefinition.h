#pragma once
// One step of the ad ladder: what it grants, whether it needs a rewarded video, and whether it is
// drawn as a vault. Field names are the keys of the remote chain's step objects.
#include <cstdint>
#include <string>

struct AdLadderRewardDefinition {
    int32_t coins = 0;
    int32_t gems = 0;
    int32_t badge = 0;
    std::string itemId;  // a game item's name ("Spray"); empty = no item
    int32_t itemAmount = 0;
    bool requiresAd = false;
    bool isVault = false;

    bool HasItem() const { return !itemId.empty() && itemAmount > 0; }
    bool HasAnyReward() const { return coins > 0 || gems > 0 || badge > 0 || HasItem(); }

    template <class F>
    static void JsonFields(F& field) {
        field("coins", &AdLadderRewardDefinition::coins);
        field("gems", &AdLadderRewardDefinition::gems);
        field("badge", &AdLadderRewardDefinition::badge);
        field("itemId", &AdLadderRewardDefinition::itemId);
        field("itemAmount", &AdLadderRewardDefinition::itemAmount);
        field("requiresAd", &AdLadderRewardDefinition::requiresAd);
        field("isVault", &AdLadderRewardDefinition::isVault);
    }
};
