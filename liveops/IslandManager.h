#pragma once
// The island map screen of the scene "IslandScene". For now what the tab bar calls once that scene
// has loaded; the screen itself comes with the island feature.
#include "core/runtime/Singleton.h"

namespace IslandSpace {

class IslandManager : public Singleton<IslandManager> {
public:
    // Opens the island screen; the tab bar calls it when the island scene has loaded.
    void OnOpenIsland();
};

}  // namespace IslandSpace
