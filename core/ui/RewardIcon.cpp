/*
 * Fills the two parts independently, so a chip lacking either reference still shows the other.
 */
#include "core/ui/RewardIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

void RewardIcon::SetRewardIcon(const std::string& icon, int32_t count, const std::string& suffix) {
    if (auto* image = rewardIcon.Get()) image->sprite = icon;
    if (auto* text = countText.Get()) text->SetText(std::to_string(count) + suffix);
}
