#pragma once
// Where an ad-ladder item step lands: the player's game-item stock (OwnedGameItems), under the
// item names the reward tables use ("Spray", "Helicopter", "Motorcycle", "Teaser"; any case). The
// ladder's OnItemGranted is bound to Grant, so an item step paid for with a video is really given.
#include <cstdint>
#include <optional>
#include <string_view>

#include "progression/GameItemType.h"

class AdLadderGameItems {
public:
    AdLadderGameItems() = delete;

    static std::optional<GameItemType> TypeOf(std::string_view itemId);
    // Adds `amount` to the item's stock; an unknown name or a non-positive amount is logged and adds nothing.
    static void Grant(std::string_view itemId, int32_t amount);
};
