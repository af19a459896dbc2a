// The bus escape's console line: the board's cars where a finger finds them, the bays, the line,
// the counter, the tutorial and the result.
#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "minigames/chase/bus_escape/BusEscapeLayout.h"
#include "minigames/chase/bus_escape/BusEscapeManager.h"
#include "minigames/chase/bus_escape/CarManager.h"
#include "minigames/chase/bus_escape/LineManager.h"
#include "minigames/chase/bus_escape/ParkAreaManager.h"
#include "minigames/chase/bus_escape/PuzzleCar.h"
#include "minigames/chase/bus_escape/PuzzleLevel.h"
#include "minigames/chase/bus_escape/PuzzleMan.h"

namespace BusEscape {

namespace {

// The larger of the x and z parts decides, so a slightly turned car still gets one word: (0.9, 0,
// -0.4) is "right". An exact tie is read along z.
const char* Facing(const engine::Transform& t) {
    const engine::Vector3 f = t.forward();
    if (std::fabs(f.x) > std::fabs(f.z)) return f.x > 0 ? "right" : "left";
    return f.z > 0 ? "up" : "down";
}

const char* Model(int32_t model) {
    // The index comes from level data, so a value outside 0 to 2 prints "?" instead of reading
    // past the table.
    return model >= 0 && model < 3 ? Layout::kModelNames[static_cast<size_t>(model)] : "?";
}

int Taken(const PuzzleCar& car) {
    int taken = 0;
    for (const auto& seat : car.carFeatures.Seats) taken += seat.isFull ? 1 : 0;
    return taken;
}

// Runs of one colour: "red x2, blue x4".
void AddRun(std::string& out, PuzzleColorType& last, int& run, PuzzleColorType color) {
    // The open run lives in last and run and is not in the text yet. Red, red, blue writes "red
    // x2" when blue arrives and leaves blue open with run 1, so the caller has to write the final
    // run itself.
    if (run > 0 && color == last) {
        ++run;
        return;
    }
    // run is 0 only before the first colour, which has nothing to close.
    if (run > 0) out += fmt::format("{}{} x{}", out.empty() ? "" : ", ", ColorName(last), run);
    last = color;
    run = 1;
}

}  // namespace

std::string BusEscapeManager::LevelStatusLine() const {
    std::string line = fmt::format("bus escape | level {}", moddedLevelID);
    const PuzzleLevel* board = CurrentLevel();
    if (!board) return line + " | no board";
    const LineManager* people = board->lineManager.Get();
    if (people) line += fmt::format(" | passengers {}", people->currentPassenger);
    // touchCounter is printed only while a hint is showing, so the line does not ask for a tap
    // after the hints are gone.
    if (isFirstLevelTutorial && board->ShownHint() >= 0) line += fmt::format(" | tutorial: tap car {}", board->touchCounter);

    const engine::Camera* cam = Cam.Get();
    std::string cars;
    if (const CarManager* manager = board->carManager.Get())
        for (const auto& ref : manager->levelCars) {
            const PuzzleCar* car = ref.Get();
            // Triggered cars are left out of the board's list; one standing in a bay is reported
            // with the bays below.
            if (!car || car->triggered) continue;
            std::string at;
            if (cam) {
                // Screen coordinates, so the numbers can be used directly as tap positions.
                // Without a camera the car is listed with no position.
                const engine::Vector3 p = cam->WorldToScreenPoint(car->transform().position());
                at = fmt::format(" ({:.0f}, {:.0f})", p.x, p.y);
            }
            cars += fmt::format("{}{} {} {} {}{}{}", cars.empty() ? "" : ", ", car->carFeatures.CarID,
                                ColorName(car->carFeatures.colorType), Model(car->carFeatures.CarModelID),
                                Facing(car->transform()), at, car->isMoving ? " driving" : "");
        }
    line += " | board: " + (cars.empty() ? std::string("empty") : cars);

    std::string bays;
    if (const ParkAreaManager* parking = board->parkAreaManager.Get())
        for (const ParkArea& bay : parking->parkAreas) {
            // A car in the bay takes precedence over the flag, so "reserved" means isFulling is
            // set while no car is attached yet. A car with 3 of 4 seats taken ends in "3/4".
            std::string what = "free";
            if (const PuzzleCar* car = bay.Car.Get())
                what = fmt::format("car {} {} {}/{}", car->carFeatures.CarID, ColorName(car->carFeatures.colorType),
                                   Taken(*car), car->carFeatures.Seats.size());
            else if (bay.isFulling)
                what = "reserved";
            bays += fmt::format("{}{} {}", bays.empty() ? "" : ", ", bay.AreaID, what);
        }
    line += " | bays: " + bays;

    if (people) {
        std::string runs;
        PuzzleColorType last = PuzzleColorType::Null;
        int run = 0;
        for (const auto& man : people->leftPeople)
            if (const PuzzleMan* m = man.Get()) AddRun(runs, last, run, m->puzzleColorType);
        // Continues the run left open by leftPeople, so people standing and colours still to come
        // read as one line: two red standing before three red waiting give "red x5".
        for (PuzzleColorType color : people->MenColors) AddRun(runs, last, run, color);
        // Writes the last run, which AddRun has kept open. When nobody is left, run is still 0 and
        // the text stays empty.
        if (run > 0) runs += fmt::format("{}{} x{}", runs.empty() ? "" : ", ", ColorName(last), run);
        line += " | line: " + (runs.empty() ? std::string("empty") : runs);
        int walking = 0;
        // Passengers destroyed meanwhile count as 0, as do those in the list who have stopped
        // walking.
        for (const auto& man : people->walkingPeople) walking += man && man->IsWalking() ? 1 : 0;
        if (walking > 0) line += fmt::format(" | walking into cars {}", walking);
    }
    // The reported state is tested first because resultScheduled_ stays set after the report.
    // During the two-second delay the line says "decided", and from LoseOrWin on "ended".
    if (reported_)
        line += lastWasWin_ ? " | ended: won" : " | ended: lost";
    else if (resultScheduled_)
        line += lastWasWin_ ? " | decided: won" : " | decided: lost";
    return line;
}

}  // namespace BusEscape
