#pragma once
// The main page's level roadmap: the path of level bubbles around the current level with the
// announcement bubbles of content/Ranks/Roadmap.json, over the main page's centre.
#include <cstdint>
#include <vector>

#include "engine/objects/GameObject.h"
#include "progression/LevelShowData.h"

class GameManager;
class InventoryTabManager;

namespace Zelta::Game::Component::Roadmap {
class RoadmapPresenter;
}  // namespace Zelta::Game::Component::Roadmap

namespace MainSceneNew {

// The shipped bubbles and how many passed levels show below the current one.
struct RoadmapTables {
    static constexpr const char* kResource = "Ranks/Roadmap";
    int32_t showPassedCount = 2;
    std::vector<Zelta::Game::Level::LevelShowData> levelShowDatas;

    template <class F>
    static void JsonFields(F& field) {
        field("showPassedCount", &RoadmapTables::showPassedCount);
        field("levelShowDatas", &RoadmapTables::levelShowDatas);
    }
    // Empty, with a logged error, when the file is missing or unreadable: the path has no bubbles.
    static RoadmapTables Load();
};

inline constexpr int kRoadmapItemCount = 7;

// Places the view and presenter on `managers` and the path on `mainPage`; the inventory's tab bar
// takes its locks (and the dog bubble's level for its toast) from it.
Zelta::Game::Component::Roadmap::RoadmapPresenter& BuildRoadmap(engine::GameObject& managers,
                                                                 engine::GameObject& mainPage,
                                                                 InventoryTabManager* inventoryTabs,
                                                                 GameManager& game);

}  // namespace MainSceneNew
