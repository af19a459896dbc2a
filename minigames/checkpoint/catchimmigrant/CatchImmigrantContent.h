#pragma once
// The immigrant levels as the designers write them (content/CatchImmigrant/Levels.json): the clock
// and each level's bots.
#include <string>
#include <vector>

#include "minigames/checkpoint/catchimmigrant/ImmigrantLevelData.h"

struct CatchImmigrantContent {
    static constexpr const char* kResource = "CatchImmigrant/Levels";
    float timerCount = 30.0f;
    std::vector<ImmigrantLevelData> levels;
    template <class F>
    static void JsonFields(F& field) {
        field("timerCount", &CatchImmigrantContent::timerCount);
        field("levels", &CatchImmigrantContent::levels);
    }

    static CatchImmigrantContent Load();
    // What breaks the level against the scene's `bots` bot objects and `paths` paths: no level, a
    // level without bots, a repeated or unknown bot type, an unknown path, a clock that cannot run.
    std::vector<std::string> Problems(size_t botObjects, size_t paths) const;
};
