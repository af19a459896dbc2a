#pragma once
// Plays the seat puzzle as a finger does: presses on a fan where its collider is reached, taps on
// a cell's centre, waits for walks to end. Screen points come from the level camera.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "minigames/shared/TapPoint.h"
#include "minigames/stadium/stadium_jam/CharMovements.h"
#include "minigames/stadium/stadium_jam/StadiumJamLevelManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamMovementManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamSubLevel.h"

namespace stadium_jam_test {

class Driver {
public:
    Driver(engine::testing::World& world, StadiumJamManager& manager) : world_(world), manager_(manager) {}

    StadiumJamSubLevel& Level() const {
        StadiumJamSubLevel* level = manager_.levelManager->ActiveLevel();
        if (!level) throw std::runtime_error("no sub-level is active");
        return *level;
    }
    CharMovements& Fan(size_t i) const { return *Level().chars.at(i); }
    StadiumJamMovementManager& Grid() const { return *Level().PathManager(); }

    // Until every fan of the sub-level is out and placed.
    bool StepUntilPlaced() {
        return world_.StepUntil(
            [this] {
                StadiumJamSubLevel& level = Level();
                if (level.holderSpawnCount < level.SpawnCount) return false;
                for (const auto& fan : level.chars)
                    if (!fan || !fan->isInitted) return false;
                return true;
            },
            600);
    }
    void Press(engine::Vector2 at) {
        engine::Input::PressPointer(at);
        world_.Step();
        engine::Input::ReleasePointer();
        world_.Step();
    }
    void PressFan(size_t i) {
        const auto* body = Fan(i).GetComponent<engine::Collider>();
        const auto point = body ? TapPoint::On(*manager_.levelCamera, *body) : std::nullopt;
        ASSERT_TRUE(point.has_value()) << "fan " << i << " cannot be reached";
        Press(*point);
    }
    engine::Vector2 CellPoint(int32_t x, int32_t y) const {
        const engine::Vector3 p = manager_.levelCamera->WorldToScreenPoint(Grid().CellCenter(x, y));
        return {p.x, p.y};
    }
    void TapCell(int32_t x, int32_t y) { Press(CellPoint(x, y)); }
    bool AnyWalking() const {
        for (const auto& fan : Level().chars)
            if (fan && fan->IsMoving()) return true;
        return false;
    }
    bool StepUntilStill() { return world_.StepUntil([this] { return !AnyWalking(); }, 1200); }
    // Press fan i, tap the cell, wait for the walk to end.
    void Send(size_t i, int32_t x, int32_t y) {
        PressFan(i);
        TapCell(x, y);
        ASSERT_TRUE(StepUntilStill());
    }
    void CellOf(size_t i, int32_t& x, int32_t& y) const { Grid().CellOf(Fan(i).GetPosition(), x, y); }

private:
    engine::testing::World& world_;
    StadiumJamManager& manager_;
};

}  // namespace stadium_jam_test
