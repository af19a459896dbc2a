/*
 * Draws the XP bar from the saved experience and rank. Refresh takes one of two paths: past the
 * target it shows the last badge and a full bar, otherwise the current and next badges, the
 * "XP/target" text and a moving fill. Completed and NotCompleted only switch the next badge, so
 * each path undoes what the other left.
 */
#include "progression/RoadmapSliderManager.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "flow/currency/ResourceManager.h"
#include "persistence/DataModel.h"
#include "progression/RoadmapDataManager.h"

namespace {

void ShowIcon(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* target = image.Get()) target->sprite = sprite;
}

}  // namespace

void RoadmapSliderManager::Refresh() {
    // A fill still running from the last refresh would overwrite the value set below.
    _sliderTwn.Kill();
    const int32_t xp = ResourceManager::GetExperienceCount();
    // Without its data component the bar reads the rank table directly, as the data would.
    const RoadmapDataManager* data = dataManager.Get();
    const int32_t target = data ? data->TargetData() : RoadmapDataManager::TargetOf(nullptr);
    // The comparison is strict: with a target of 500, 500 XP still shows "500/500" and only 501
    // counts as completed.
    if (xp > target) {
        const std::string last = icons.empty() ? std::string() : icons.back();
        ShowIcon(iconImg, last);
        ShowIcon(succScreenIcon, last);
        if (engine::Slider* bar = slider.Get()) bar->SetValue(1.0f);
        if (engine::UIText* text = sliderTxt.Get()) text->SetText("Completed!");
        Completed();
        return;
    }
    NotCompleted();
    const int32_t rank = ZeltaSDK::DataModel::RankIndex().Value();
    // A rank outside the badge list leaves the old sprites in place. With 5 badges, rank 2 shows
    // badges 2 and 3, while rank 4 has no next badge to set.
    if (rank >= 0 && static_cast<size_t>(rank) < icons.size()) {
        ShowIcon(iconImg, icons[static_cast<size_t>(rank)]);
        ShowIcon(succScreenIcon, icons[static_cast<size_t>(rank)]);
    }
    if (rank >= 0 && static_cast<size_t>(rank) + 1 < icons.size()) ShowIcon(nextIconImg, icons[static_cast<size_t>(rank) + 1]);
    if (engine::UIText* text = sliderTxt.Get()) text->SetText(std::to_string(xp) + "/" + std::to_string(target));
    engine::Slider* bar = slider.Get();
    if (!bar) return;
    // A threshold of 0 (a remote table can say so) is reached at once: a full bar, no division.
    if (target <= 0) {
        bar->SetValue(1.0f);
        return;
    }
    // The casts keep the fraction: 150 of 600 gives 0.25, where an integer division would give 0.
    _sliderTwn = engine::Tweens::Value(*bar, static_cast<float>(xp) / static_cast<float>(target), 1.0f);
}

void RoadmapSliderManager::Completed() {
    if (engine::Image* next = nextIconImg.Get()) next->gameObject().SetActive(false);
}

void RoadmapSliderManager::NotCompleted() {
    if (engine::Image* next = nextIconImg.Get()) next->gameObject().SetActive(true);
}
