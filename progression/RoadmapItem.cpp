/*
 * Draws one roadmap level: its label, an optional speech bubble and the fence progress bar inside
 * it. RoadmapView sets itemType and then calls SetLevelTxt, which keeps a copy of the bubble's
 * data so that ReLocalize can write the caption again later. A tap goes on to the main page's play
 * button only for the saved current level.
 */
#include "progression/RoadmapItem.h"

#include <fmt/format.h>

#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/MainPageManager.h"
#include "minigames/stadium/fence/FencePushData.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;
using Zelta::Game::Level::LevelShowData;

namespace Zelta::Game::Component::Roadmap {

namespace {
constexpr int kTextPlay = 314;
constexpr int kFenceEndDistanceColumn = 4;

engine::Vector3 Times(engine::Vector3 v, float k) { return engine::Vector3(v.x * k, v.y * k, v.z * k); }
}  // namespace

void RoadmapItem::OnEnable() { Zelta::Events::ZeltaBus::Subscribe("ReLocalize", this, &RoadmapItem::ReLocalize); }

void RoadmapItem::OnDisable() { Zelta::Events::ZeltaBus::Unsubscribe("ReLocalize", this, &RoadmapItem::ReLocalize); }

// The level index wraps around the table, also for negative values: with 5 rows, index 7 reads row
// 2 and index -1 reads row 4. A missing table, an empty row or one too short for the end distance
// gives 0. A travelled distance of 150 with an end of 400 gives 0.375.
float RoadmapItem::FenceProgress() {
    const auto& rows = DataModel::FenceLevelDatas().Value();
    const int32_t count = rows ? static_cast<int32_t>(rows->size()) : 0;
    if (count == 0) return 0.0f;
    const int32_t index = FencePushData::FenceCurrentLevelIndex().Value();
    const int32_t row = ((index % count) + count) % count;
    const auto& data = (*rows)[static_cast<size_t>(row)];
    if (!data || data->size() <= static_cast<size_t>(kFenceEndDistanceColumn)) return 0.0f;
    const int32_t end = (*data)[static_cast<size_t>(kFenceEndDistanceColumn)];
    // An end distance of 0 would divide by zero: nothing is shown as done.
    if (end == 0) return 0.0f;
    return static_cast<float>(FencePushData::FenceTravelledDistance().Value()) / static_cast<float>(end);
}

std::string RoadmapItem::FenceProgressText(float fill) { return fmt::format("{:.1f}%", fill * 100.0f); }

// itemType must be set before this call, since the bubble's scale and the label both depend on it.
void RoadmapItem::SetLevelTxt(int32_t level, const LevelShowData* data, const std::string& sprite, bool rightAlign) {
    levelIndex = level;
    const bool current = itemType == ItemType::Current;
    // On the left the bubble is mirrored with x = -1. The caption, picture and bar get the same
    // scale, so inside the bubble the two flips cancel and they read the right way round.
    const engine::Vector3 side = rightAlign ? plusVec : negativeVec;
    if (engine::RectTransform* bubble = bubbleRectTra.Get()) {
        bubble->gameObject().SetActive(data != nullptr);
        if (data) {
            bubble->SetAnchoredPosition(rightAlign ? engine::Vector2{161.0f, 0.0f} : engine::Vector2{-12.0f, 0.0f});
            // RoadmapView draws the current item at 1.8, so 0.6 brings its bubble back to about
            // normal size: 1.8 × 0.6 = 1.08.
            bubble->SetLocalScale(current ? Times(side, 0.6f) : side);
        }
    }
    if (data) {
        if (engine::UIText* caption = eventInfoTxt.Get()) {
            caption->SetText(Localizator::Localize(data->localizationID, ""));
            caption->transform().SetLocalScale(side);
        }
        if (engine::Image* picture = eventImg.Get()) {
            picture->sprite = sprite;
            picture->transform().SetLocalScale(side);
        }
    }
    const bool fence = data && data->showItem == LevelShowData::LevelShowItem::Level_Fence;
    if (engine::RectTransform* bar = slider.Get()) {
        bar->gameObject().SetActive(fence);
        if (fence) {
            bar->SetLocalScale(side);
            const float fill = FenceProgress();
            if (engine::Image* image = sliderFill.Get()) image->SetFillAmount(fill);
            if (engine::UIText* text = sliderFillTxt.Get()) text->SetText(FenceProgressText(fill));
        }
    }
    // A copy is kept because the caller's pointer may not outlive its next rebuild of the bubbles.
    if (data) levelShowData = *data;
    else levelShowData.reset();
    ApplyLevelText();
}

void RoadmapItem::ApplyLevelText() {
    if (engine::UIText* text = levelTxt.Get())
        text->SetText(itemType == ItemType::Current ? Localizator::Localize(kTextPlay, "PLAY") : std::to_string(levelIndex + 1));
}

void RoadmapItem::OnButtonClick() {
    Zelta::Utils::ZeltaLogger::Log(fmt::format("RoadmapItem ({0}) clicked! [{1}]", levelIndex, ItemTypeName(itemType)));
    // The saved level decides here, not itemType, so an item drawn before the level changed cannot
    // start play.
    if (levelIndex != DataModel::CurrentLevel().Value()) return;
    if (MainPageManager* page = MainPageManager::instance()) page->OnPlayButtonClick();
}

void RoadmapItem::ReLocalize() {
    // An item without a bubble is left alone; RoadmapView::ReLocalize writes the current item's
    // play label.
    if (!levelShowData) return;
    if (engine::UIText* caption = eventInfoTxt.Get()) caption->SetText(Localizator::Localize(levelShowData->localizationID, ""));
    ApplyLevelText();
}

}  // namespace Zelta::Game::Component::Roadmap
