#pragma once
// The cars of one board: taken from the pool and placed at the level's start, back to the pool at
// its close.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

namespace BusEscape {

class PuzzleCar;

class CarManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<PuzzleCar>> levelCars;
    std::vector<engine::Ref<engine::Transform>> LevelCarParents;
    std::vector<engine::Ref<PuzzleCar>>& LevelCars() { return levelCars; }

    void Init();
    void Reset();
    void Remove(const PuzzleCar& car);
    // The board's car with that id, or null.
    PuzzleCar* CarWithId(int id) const;
};

}  // namespace BusEscape
