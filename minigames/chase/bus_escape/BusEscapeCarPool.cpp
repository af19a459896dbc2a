/*
 * Keeps idle cars in one queue per model and hands them out painted in the wanted colour.
 * SetDictionarys comes first, as it fills the colour table that painting reads; CreatePool then
 * tops up the stock for a level. GetObjectFromPool and ResendObjectToPool move cars out of the
 * queues and back. Queued cars are inactive, and taking one does not switch it on: that is left to
 * the caller.
 */
#include "minigames/chase/bus_escape/BusEscapeCarPool.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "minigames/chase/bus_escape/BusEscapeLevelDataSc.h"
#include "minigames/chase/bus_escape/PuzzleCar.h"

namespace BusEscape {

void BusEscapeCarPool::SetDictionarys() {
    for (int value = 1; value <= kColorCount; ++value) {
        const auto color = static_cast<PuzzleColorType>(value);
        // Entries already present are kept, so running this again does not replace a material.
        if (activeCarDic.count(color)) continue;
        // Colour values start at 1 and the holder at index 0, so colour 1 takes element 0.
        if (static_cast<size_t>(value - 1) < carsEditorHolder.size())
            activeCarDic[color] = carsEditorHolder[static_cast<size_t>(value - 1)];
        else
            engine::Debug::LogError(fmt::format("[BusEscape] no car material for {}", ColorName(color)), this);
    }
    for (int32_t model = 0; model < 3; ++model) holderCarsDic.try_emplace(model);
}

void BusEscapeCarPool::CreatePool(const BusEscapeLevelDataSc& levelData) {
    int32_t counts[3] = {0, 0, 0};
    // Cars of an unknown model are not counted, in line with GetObjectFromPool, which refuses
    // them.
    for (const auto& car : levelData.Cars)
        if (car.CarModel >= 0 && car.CarModel < 3) ++counts[car.CarModel];
    int32_t* counters[3] = {&SmallCarCount, &MidCarCount, &BigCarCount};
    // Only the shortfall is built: with a counter of 3 and a level needing 5, i runs over 3 and 4
    // and two cars are made; a level needing 2 makes none.
    for (int32_t model = 0; model < 3; ++model)
        for (int32_t i = *counters[model]; i < counts[model]; ++i) Create(model);
    // As the cars are queued once per play, the counters follow the level's own counts.
    for (int32_t model = 0; model < 3; ++model) *counters[model] = counts[model];
}

PuzzleCar* BusEscapeCarPool::Create(int32_t model) {
    const CarTemplate& build = Cars[static_cast<size_t>(model)];
    // Calling an empty std::function would throw, so a missing template is logged and gives null.
    if (!build) {
        engine::Debug::LogError(fmt::format("[BusEscape] no template for car model {}", model), this);
        return nullptr;
    }
    PuzzleCar& car = build(gameObject());
    car.gameObject().SetActive(false);
    car.carFeatures.CarModelID = model;
    holderCarsDic[model].emplace_back(&car);
    ++created_;
    return &car;
}

PuzzleCar* BusEscapeCarPool::GetObjectFromPool(int32_t CarModel, PuzzleColorType ColorType) {
    if (CarModel < 0 || CarModel > 2) {
        engine::Debug::LogError(fmt::format("[BusEscape] car model {} is not supported; the car is left out", CarModel),
                                this);
        return nullptr;
    }
    // Cars destroyed while queued leave empty references, which are dropped from the front until a
    // live car or an empty queue is reached.
    auto& queue = holderCarsDic[CarModel];
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) {
        engine::Debug::LogWarning(fmt::format("[BusEscape] no idle car of model {}; one more is built", CarModel), this);
        // Create appends the new car to this same queue, so the code below takes it from the front
        // like a pooled one.
        if (!Create(CarModel)) return nullptr;
    }
    PuzzleCar* car = queue.front().Get();
    queue.pop_front();
    car->carFeatures.colorType = ColorType;
    if (engine::SkinnedMeshRenderer* mesh = car->carFeatures.CarMesh.Get()) {
        auto materials = mesh->sharedMaterials();
        // Model 0 carries its colour in the first material slot, the other two in the second; the
        // remaining slots are left as they are.
        const size_t slot = CarModel == 0 ? 0 : 1;
        auto found = activeCarDic.find(ColorType);
        if (slot < materials.size() && found != activeCarDic.end()) {
            materials[slot] = found->second;
            mesh->SetSharedMaterials(std::move(materials));
        }
    }
    car->carFeatures.CarModelID = CarModel;
    return car;
}

void BusEscapeCarPool::ResendObjectToPool(PuzzleCar& puzzlecar) {
    auto& queue = holderCarsDic[puzzlecar.carFeatures.CarModelID];
    // A car returned twice must not be queued twice, or two later requests would share one object.
    const bool queued = std::any_of(queue.begin(), queue.end(), [&](const auto& c) { return c.Get() == &puzzlecar; });
    if (!queued) queue.emplace_back(&puzzlecar);
    puzzlecar.transform().SetParent(&transform(), false);
    // Undoes any scaling done in play, so that it does not carry over to the next use.
    puzzlecar.transform().SetLocalScale(engine::Vector3::one);
    puzzlecar.gameObject().SetActive(false);
}

}  // namespace BusEscape
