/*
 * Fills the board with pooled cars from the level data and disables them again when it closes.
 * Init records the cars in levelCars, the list that Remove, CarWithId and Reset work on. It
 * appends without clearing, so Reset has to run between two boards.
 */
#include "minigames/chase/bus_escape/CarManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/chase/bus_escape/BusEscapeCarPool.h"
#include "minigames/chase/bus_escape/BusEscapeManager.h"
#include "minigames/chase/bus_escape/PuzzleCar.h"

namespace BusEscape {

void CarManager::Init() {
    const BusEscapeManager* manager = BusEscapeManager::instance();
    BusEscapeCarPool* pool = BusEscapeCarPool::instance();
    const BusEscapeLevelDataSc* data = manager ? manager->GetLevelData(manager->moddedLevelID) : nullptr;
    if (!data || !pool) {
        engine::Debug::LogError("[BusEscape] the board has no level data or no car pool", this);
        return;
    }
    const size_t level = static_cast<size_t>(manager->moddedLevelID);
    engine::Transform* parent = level < LevelCarParents.size() ? LevelCarParents[level].Get() : nullptr;
    if (!parent) {
        engine::Debug::LogWarning("[BusEscape] no car parent for this level; the cars go under the board", this);
        parent = &transform();
    }
    for (size_t i = 0; i < data->Cars.size(); ++i) {
        const CarEntry& entry = data->Cars[i];
        PuzzleCar* car = pool->GetObjectFromPool(entry.CarModel, entry.ColorType);
        if (!car) continue;
        car->gameObject().SetActive(true);
        car->transform().SetParent(parent, false);
        // The id is the index of the entry, not the position in levelCars: if the pool has no car
        // for entry 1 of three, the list holds ids 0 and 2.
        car->carFeatures.CarID = static_cast<int32_t>(i);
        car->transform().SetLocalPosition(entry.LocalPos);
        car->transform().SetLocalRotation(entry.LocalRot);
        car->transform().SetLocalScale(engine::Vector3::one);
        // Init stores the current pose as the one to return to after a bump, so it has to follow
        // the placement.
        car->Init();
        levelCars.emplace_back(car);
    }
}

void CarManager::Reset() {
    // Disable runs over a copy, so a change to levelCars during the loop cannot invalidate it.
    const auto cars = levelCars;
    for (const auto& car : cars)
        if (PuzzleCar* c = car.Get()) c->Disable();
    levelCars.clear();
}

void CarManager::Remove(const PuzzleCar& car) {
    // Dead references are dropped along with the car; the car itself is neither disabled nor
    // pooled here.
    levelCars.erase(std::remove_if(levelCars.begin(), levelCars.end(),
                                   [&car](const engine::Ref<PuzzleCar>& c) { return !c || c.Get() == &car; }),
                    levelCars.end());
}

PuzzleCar* CarManager::CarWithId(int id) const {
    for (const auto& car : levelCars)
        if (PuzzleCar* c = car.Get(); c && c->carFeatures.CarID == id) return c;
    return nullptr;
}

}  // namespace BusEscape
