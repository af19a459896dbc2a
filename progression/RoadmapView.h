#pragma once
// The main menu's level roadmap: a vertical path of level bubbles around the current level (passed
// below, coming above), speech bubbles beside coming levels that bring a new level type or unlock an
// inventory tab, and the seen bubbles kept in LevelTypeBubbleIndex ("5:True,12:True,").
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/localization/ILocalizator.h"
#include "core/runtime/Singleton.h"
#include "core/events/LevelEvents.h"
#include "engine/objects/Ref.h"
#include "progression/LevelShowData.h"
#include "progression/RoadmapItem.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
class UIText;
}  // namespace engine
class InventoryTabManager;

namespace Zelta::Game::Component::Roadmap {

class RoadmapView : public Singleton<RoadmapView>, public ILocalizator {
public:
    // Pairs kept in the order they were first added, as the stored text lists them.
    template <class V>
    using OrderedMap = std::vector<std::pair<int32_t, V>>;

    engine::Ref<engine::GameObject> canvasObj;
    engine::Ref<engine::Transform> itemParent;
    engine::Ref<engine::Transform> currentItemPattern;
    engine::Ref<engine::UIText> currentLevelTxt;
    engine::Ref<engine::UIText> borderTxt;  // not read
    engine::Ref<engine::RectTransform> scrollRect;
    std::string passedSprite, currentSprite, passiveSprite;
    engine::Ref<engine::RectTransform> backLineRect, frontLineRect;
    engine::Ref<engine::RectTransform> contentRect;
    std::vector<Zelta::Game::Level::LevelShowData> levelShowDatas;
    engine::Ref<InventoryTabManager> inventoryTabManager;
    int32_t _showPassedCount = 0;
    float _currentItemCenterPosY = 950.0f;
    std::vector<engine::Ref<RoadmapItem>> _roadmapItems;  // bottom to top
    OrderedMap<Zelta::Game::Level::LevelShowData> _levelShowDataBubbles;
    OrderedMap<bool> _levelBubblePassed;
    bool _levelBubblePassedRead = false;  // the seen map exists
    int32_t _currentItemIndex = 0;
    bool _isBubbleSetup = false;
    int32_t bubbleCounter = 0;

    void OnSetupView();
    void OnButtonClickAssign();
    // Marks the bubble at level `index` seen; `state` is not read.
    void WriteLevelTypeBubbles(int32_t index, bool state);
    // The bubble map is built again by the next set-ups.
    void ResetBubble();
    void OpenRoadmap();
    void OnHide(Zelta::Events::LevelEvents::OnLevelLoadCenter event);
    void OnHideEvent();
    void SetRoadmapCanvas(bool shown);
    void OpenPlayButton() {}
    // The current item's play label in the new language (an item without a bubble does not redo it).
    void ReLocalize() override;
    // The first level from the current one whose type is `levelTypeIndex`; -1 when the order has none.
    int32_t GetNextMechanicLevelIndex(int32_t levelTypeIndex) const;
    bool GetBubbleState(int32_t index) const;

    template <class V>
    static void AddToDict(int32_t key, V value, OrderedMap<V>& map) {
        for (auto& entry : map)
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        map.emplace_back(key, std::move(value));
    }

    void ReadLevelTypeBubbles();

private:
    void SetLevelDataSyncronize();
    // Locks tab (showItem − 1000) while its bubble at level i is unseen; runs `then` when it did.
    void SetSkinTabState(int32_t i, bool& applied);
    const Zelta::Game::Level::LevelShowData* BubbleAt(int32_t index) const;
    bool assigned_ = false;
};

}  // namespace Zelta::Game::Component::Roadmap
