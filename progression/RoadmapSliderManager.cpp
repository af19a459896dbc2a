#include "progression/RoadmapSliderManager.h"

#include <algorithm>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/UIText.h"
#include "flow/currency/ResourceManager.h"
#include "persistence/DataModel.h"
#include "progression/RankManager.h"

namespace {

// The experience the next rank needs; at the last rank (or without a table) its own threshold.
int32_t TargetData() {
    const RankManager* ranks = RankManager::instance();
    if (!ranks || ranks->rankData.empty()) return 0;
    const int32_t last = static_cast<int32_t>(ranks->rankData.size()) - 1;
    const int32_t next = std::clamp(ZeltaSDK::DataModel::RankIndex().Value() + 1, 0, last);
    return ranks->rankData[static_cast<size_t>(next)].xpToActivate;
}

}  // namespace

void RoadmapSliderManager::Refresh() {
    const int32_t xp = ResourceManager::GetExperienceCount();
    const int32_t target = TargetData();
    if (engine::UIText* text = sliderTxt.Get()) text->SetText(std::to_string(xp) + "/" + std::to_string(target));
    if (engine::Slider* bar = slider.Get())
        bar->SetValue(target > 0 ? static_cast<float>(xp) / static_cast<float>(target) : 1.0f);
}
