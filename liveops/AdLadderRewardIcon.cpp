/*
 * Writes the picture and number of one pair, skipping whichever is not set; count 12 with suffix
 * "x" reads "12x".
 */
#include "liveops/AdLadderRewardIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

void AdLadderRewardIcon::SetRewardIcon(const std::string& sprite, int32_t count, const std::string& suffix) {
    if (auto* image = rewardIcon.Get()) image->sprite = sprite;
    if (auto* text = countText.Get()) text->SetText(std::to_string(count) + suffix);
}
