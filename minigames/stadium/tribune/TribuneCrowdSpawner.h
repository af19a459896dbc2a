#pragma once
// The stand: a pool of seats, rows x columns of them laid out in rising rows, some of them
// intruders. The pool only grows; seats are reset and reused for every mission.
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

struct TribuneJerseyCombo;
struct TribuneLevelData;
class TribuneFan;

class TribuneCrowdSpawner : public engine::Behaviour {
public:
    // The seat template: makes one seat under the given parent.
    std::function<TribuneFan&(engine::GameObject& parent)> fanPrefab;
    engine::Vector3 gridOriginLocal;
    float spacingX = 0.5f;
    float spacingY = 0.4f;  // the rows rise by rowYRise
    float spacingZ = 0.5f;
    float rowYRise = 0.3f;
    bool centerHorizontal = true;
    bool centerDepth = true;

    void Build(const TribuneLevelData* data, const TribuneJerseyCombo* combo, int32_t intruderCount,
               std::function<void()> onFanCaught);
    void Clear();
    void EnsurePoolSize(int32_t size);
    // `wanted` distinct seats of 0 .. total - 1, drawn uniformly; none when wanted < 0.
    static std::set<int32_t> PickRandomIntruders(int32_t total, int32_t wanted);
    int32_t TotalFans() const { return static_cast<int32_t>(_spawnedFans.size()); }
    // The seat at pool index k, or null.
    TribuneFan* Fan(int32_t k) const;
    // Where seat k (row r, column c) sits, in the spawner's space.
    engine::Vector3 SeatPosition(int32_t rows, int32_t cols, int32_t k) const;

private:
    std::vector<engine::Ref<TribuneFan>> _spawnedFans;
    void DropDestroyed();
};
