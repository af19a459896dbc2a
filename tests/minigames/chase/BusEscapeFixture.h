#pragma once
// The bus escape in the shipped main scene, entered as the bus mission list enters it (the
// operation load of the bomb kind), with taps that reach a car through the level camera's pointer
// ray, and a way to play a level of the test's own on the first board.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "flow/ResultPanelsFixture.h"
#include "minigames/chase/bus_escape/BusEscapeLayout.h"
#include "minigames/chase/bus_escape/BusEscapeManPool.h"
#include "minigames/chase/bus_escape/BusEscapeManager.h"
#include "minigames/chase/bus_escape/BusEscapeScene.h"
#include "minigames/chase/bus_escape/CarManager.h"
#include "minigames/chase/bus_escape/LineManager.h"
#include "minigames/chase/bus_escape/ParkAreaManager.h"
#include "minigames/chase/bus_escape/PuzzleCar.h"
#include "minigames/chase/bus_escape/PuzzleLevel.h"
#include "minigames/chase/bus_escape/PuzzleMan.h"
#include "minigames/chase/bus_escape/TransferController.h"
#include "persistence/BombUIDataModel.h"

namespace bus_escape_test {

using namespace BusEscape;
using ZeltaSDK::BombUIDataModel;

// A car of the test's own levels: model, colour, lowest or leftmost cell and facing ('U', 'D',
// 'L', 'R').
struct CarAt {
    int model;
    PuzzleColorType color;
    int column, row;
    char facing;
};

inline BusEscapeLevelDataSc MakeLevel(const std::vector<PeopleColorsAndCounts>& line, const std::vector<CarAt>& cars) {
    BusEscapeLevelDataSc level;
    level.mens = line;
    for (const auto& run : line) {
        auto total = std::find_if(level.PeopleCounts.begin(), level.PeopleCounts.end(),
                                  [&](const AllPeopleCounts& c) { return c.ColorType == run.ColorType; });
        if (total == level.PeopleCounts.end()) level.PeopleCounts.push_back({run.ColorType, run.PeopleCount});
        else total->PeopleCount += run.PeopleCount;
    }
    for (const CarAt& car : cars) {
        const float span = static_cast<float>(car.model);  // cells beyond the first
        const bool vertical = car.facing == 'U' || car.facing == 'D';
        const float yaw = car.facing == 'U' ? 0.0f : car.facing == 'R' ? 90.0f : car.facing == 'D' ? 180.0f : 270.0f;
        level.Cars.push_back({car.color,
                              Layout::Cell(car.column + (vertical ? 0 : span / 2), car.row + (vertical ? span / 2 : 0)),
                              engine::Quaternion::Euler(0, yaw, 0), car.model});
    }
    return level;
}

class BusEscapeTest : public result_panels_test::ResultPanelsTest {
protected:
    BusEscapeTest() {
        engine::SceneRegistry::Register(BusEscapeScene::kSceneName, BusEscapeScene::Build);
        world.StepSeconds(1.0);
    }

    BusEscapeManager& Enter(int32_t mission) {
        BombUIDataModel::BusCurrentMissionIndex().SetValue(mission);
        transition->Show(Transition::LoadType::OperationBomb, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        bus = engine::FindObjectOfType<BusEscapeManager>();
        if (!bus) throw std::runtime_error("the bus escape did not load");
        return *bus;
    }
    // The test's own level in place of the one in play, on the same board.
    void Play(const BusEscapeLevelDataSc& level) {
        bus->DeInit();
        bus->LevelData[static_cast<size_t>(bus->moddedLevelID)] = level;
        bus->isFirstLevelTutorial = false;
        bus->Init();
        bus->isFirstLevelTutorial = false;
        world.StepSeconds(0.2);
    }

    PuzzleLevel& Board() const { return *bus->CurrentLevel(); }
    PuzzleCar& Car(int id) const {
        PuzzleCar* car = Board().carManager->CarWithId(id);
        if (!car) throw std::runtime_error("no car " + std::to_string(id) + " on the board");
        return *car;
    }
    std::vector<ParkArea>& Bays() const { return Board().parkAreaManager->parkAreas; }
    LineManager& Line() const { return *Board().lineManager; }
    TransferController& Transfer() const { return *Board().transferController; }

    // A finger on the car's screen point; true when the car set off.
    bool Tap(int id) {
        PuzzleCar& car = Car(id);
        const engine::Vector3 p = bus->Cam->WorldToScreenPoint(car.transform().position());
        engine::Input::PressPointer({p.x, p.y});
        world.Step();
        engine::Input::ReleasePointer();
        world.Step();
        return car.isMoving;
    }
    bool StepUntilParked(int id) {
        return world.StepUntil(
            [&] {
                for (const ParkArea& bay : Bays())
                    if (bay.Car && bay.Car->carFeatures.CarID == id) return true;
                return false;
            },
            600);
    }
    int BayOf(int id) const {
        for (const ParkArea& bay : Bays())
            if (bay.Car && bay.Car->carFeatures.CarID == id) return bay.AreaID;
        return -1;
    }
    size_t EventCount(const std::string& name) const {
        size_t n = 0;
        for (const auto& e : analytics->Events()) n += e.name == name ? 1 : 0;
        return n;
    }
    // The bus escape's first-time-user steps among all sent.
    size_t BusTutorialSteps() const {
        size_t n = 0;
        for (const auto& e : analytics->Events())
            if (e.name == "FTUE")
                if (const auto* name = e.properties.Find("tutorial_name"); name && name->IsText() && name->Text() == "Bus Level 1") ++n;
        return n;
    }
    const sdk::analytics::LocalAnalyticsClient::Event* LastEvent(const std::string& name) const {
        const sdk::analytics::LocalAnalyticsClient::Event* last = nullptr;
        for (const auto& e : analytics->Events())
            if (e.name == name) last = &e;
        return last;
    }

    BusEscapeManager* bus = nullptr;
};

}  // namespace bus_escape_test
