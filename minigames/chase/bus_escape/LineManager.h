#pragma once
// The passenger line of a board: who waits, front first, in up to 20 slots; the boarding chains;
// the end check after a boarding.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/bus_escape/BusEscapeLevelDataSc.h"
#include "minigames/chase/bus_escape/PuzzleColorType.h"

namespace engine {
class GameObject;
class TextMeshPro;
}  // namespace engine

namespace BusEscape {

class ParkAreaManager;
class PuzzleCar;
class PuzzleMan;

class LineManager : public engine::Behaviour {
public:
    static constexpr int kLineSize = 20;
    static constexpr float kSpawnDelay = 0.1f;
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kNextBoardingDelay = 0.2f;

    engine::Ref<engine::TextMeshPro> countText;
    std::vector<PuzzleColorType> MenColors;
    std::vector<engine::Ref<PuzzleMan>> leftPeople;
    // Passengers on their way from the line into a car, so that a close mid-walk pools them too.
    std::vector<engine::Ref<PuzzleMan>> walkingPeople;
    int32_t currentPassenger = 0;
    bool isWin = false;
    std::vector<engine::Ref<engine::GameObject>> WaitingList;
    engine::Ref<ParkAreaManager> parkAreaManager;

    void Init(const std::vector<PeopleColorsAndCounts>& sortedColors);
    PuzzleMan* FirstPeople() const;
    void Spawn(int PeopleCount);
    void MoveOnTheLine();
    void GivePeople(PuzzleCar& t);
    void CheckLastMan(PuzzleCar& Car);
    void CheckGame();
    void Reset();

private:
    void ShowCount();
    // The car can take the front passenger now.
    bool Takes(const PuzzleCar& car) const;
};

}  // namespace BusEscape
