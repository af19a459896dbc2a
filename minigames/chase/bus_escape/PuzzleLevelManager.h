#pragma once
// The boards of every bus-escape level, one per level data entry at the same index; only the board
// in play is active.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace BusEscape {

class PuzzleLevel;

class PuzzleLevelManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<PuzzleLevel>> levels;
    const std::vector<engine::Ref<PuzzleLevel>>& Levels() const { return levels; }

    void InitLevel(int32_t level);
    void DeActivateAllLevel();
    void DeInitLevel();
    // The board at `level`, or null.
    PuzzleLevel* LevelAt(int32_t level) const;
};

}  // namespace BusEscape
