#pragma once
// One bus-escape level as authored: the line in runs of colours, the per-colour totals, and the
// board's cars (a car's id is its index in Cars). Read from content/BusEscape/Levels.json; the game
// does not check that the line and the seats agree.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "minigames/chase/bus_escape/PuzzleColorType.h"

namespace BusEscape {

struct PeopleColorsAndCounts {
    PuzzleColorType ColorType = PuzzleColorType::Null;
    int32_t PeopleCount = 0;
};

struct AllPeopleCounts {
    PuzzleColorType ColorType = PuzzleColorType::Null;
    int32_t PeopleCount = 0;
};

struct Cars {
    PuzzleColorType ColorType = PuzzleColorType::Null;
    engine::Vector3 LocalPos;
    engine::Quaternion LocalRot = engine::Quaternion::identity;
    int32_t CarModel = 0;  // 0 small, 1 middle, 2 big
};

// The entry type under another name, so the level's list can keep the name Cars.
using CarEntry = Cars;

struct BusEscapeLevelDataSc {
    int32_t LevelID = 0;  // a label for the author; the game never reads it
    std::vector<PeopleColorsAndCounts> mens;
    std::vector<AllPeopleCounts> PeopleCounts;
    std::vector<CarEntry> Cars;
};

inline constexpr const char* kLevelsResource = "BusEscape/Levels";

// The shipped levels in play order; empty (with an error line) when the file is missing or broken.
std::vector<BusEscapeLevelDataSc> LoadBusEscapeLevels(const std::string& resource = kLevelsResource);

}  // namespace BusEscape
