#pragma once
// One level bubble of the main menu's roadmap: the level number (or the play label on the current
// level), its background by passed/current/coming, and a speech bubble announcing a new level type
// or an inventory tab, with a progress bar on a fence-push bubble.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "progression/LevelShowData.h"
#include "progression/RoadmapItemType.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class UIText;
}  // namespace engine

namespace Zelta::Game::Component::Roadmap {

class RoadmapItem : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::RectTransform> rectTra;
    engine::Ref<engine::UIText> levelTxt;
    engine::Ref<engine::Image> backImg;
    engine::Ref<engine::RectTransform> bubbleRectTra;
    engine::Ref<engine::Image> eventImg;
    engine::Ref<engine::UIText> eventInfoTxt;
    int32_t levelIndex = 0;  // 0-based
    engine::Ref<engine::Animator> animator;  // on the current level only
    ItemType itemType = ItemType::Future;
    std::optional<Zelta::Game::Level::LevelShowData> levelShowData;  // the bubble shown, if any
    engine::Ref<engine::RectTransform> slider;
    engine::Ref<engine::Image> sliderFill;
    engine::Ref<engine::UIText> sliderFillTxt;
    engine::Vector3 plusVec{1.0f, 1.0f, 1.0f};
    engine::Vector3 negativeVec{-1.0f, 1.0f, 1.0f};

    void OnEnable() override;
    void OnDisable() override;

    // The level shown, its bubble (or none) with the bubble's picture, on the right or mirrored left.
    void SetLevelTxt(int32_t levelIndex, const Zelta::Game::Level::LevelShowData* data, const std::string& sprite,
                     bool rightAlign);
    // The bubble's tap: the current level starts play.
    void OnButtonClick();
    void ReLocalize();

    // The fence-push progress: travelled distance over the current fence level's end distance; 0 when
    // that distance is 0 or unknown.
    static float FenceProgress();
    // "37.5%": the fill × 100 with one decimal.
    static std::string FenceProgressText(float fill);

private:
    void ApplyLevelText();
};

}  // namespace Zelta::Game::Component::Roadmap
