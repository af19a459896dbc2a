/*
 * Fills a grid with pooled fans and chooses which of them are intruders. Build prunes the pool,
 * grows it, resets every fan, places and shows the needed ones, then draws the intruders and
 * dresses each seat. A fan's pool index is also its seat number, which ties the layout, the draw
 * and lookups through Fan together.
 */
#include "minigames/stadium/tribune/TribuneCrowdSpawner.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/stadium/tribune/TribuneFan.h"
#include "minigames/stadium/tribune/TribuneLevelData.h"

// Walks backwards so that an erase does not shift entries still to be visited. Later fans move
// down an index, so seats must be placed again afterwards, as Build does.
void TribuneCrowdSpawner::DropDestroyed() {
    for (size_t i = _spawnedFans.size(); i-- > 0;)
        if (!_spawnedFans[i]) _spawnedFans.erase(_spawnedFans.begin() + static_cast<std::ptrdiff_t>(i));
}

TribuneFan* TribuneCrowdSpawner::Fan(int32_t k) const {
    if (k < 0 || static_cast<size_t>(k) >= _spawnedFans.size()) return nullptr;
    return _spawnedFans[static_cast<size_t>(k)].Get();
}

void TribuneCrowdSpawner::EnsurePoolSize(int32_t size) {
    if (!fanPrefab) return;
    while (static_cast<int32_t>(_spawnedFans.size()) < size) {
        TribuneFan& fan = fanPrefab(gameObject());
        fan.gameObject().name = fmt::format("Fan_{}", _spawnedFans.size());
        // Taken while the fan is fresh, before any run can turn it, since this is the pose each
        // reset restores.
        fan.RecordIdlePose();
        fan.gameObject().SetActive(false);
        _spawnedFans.emplace_back(&fan);
    }
}

// With 12 x 12 seats and the default spacing, seat 27 is row 2, column 3: x is 1.5 - 2.75 = -1.25,
// y is 0.6 and z is 1.0 - 2.75 = -1.75, each added to the origin.
engine::Vector3 TribuneCrowdSpawner::SeatPosition(int32_t rows, int32_t cols, int32_t k) const {
    const int32_t r = cols > 0 ? k / cols : 0;
    const int32_t c = cols > 0 ? k % cols : 0;
    const float ox = centerHorizontal ? spacingX * static_cast<float>(cols - 1) * 0.5f : 0.0f;
    const float oz = centerDepth ? spacingZ * static_cast<float>(rows - 1) * 0.5f : 0.0f;
    return {gridOriginLocal.x + spacingX * static_cast<float>(c) - ox, gridOriginLocal.y + rowYRise * static_cast<float>(r),
            gridOriginLocal.z + spacingZ * static_cast<float>(r) - oz};
}

void TribuneCrowdSpawner::Build(const TribuneLevelData* data, const TribuneJerseyCombo* combo, int32_t intruderCount,
                                std::function<void()> onFanCaught) {
    if (!data || !fanPrefab) return;
    const int32_t rows = std::max(0, data->rows);
    const int32_t cols = std::max(0, data->cols);
    const int32_t seats = rows * cols;
    // Dead entries go first, or they would count towards the pool size and leave seats empty.
    DropDestroyed();
    EnsurePoolSize(seats);
    // Resets the whole pool, not just the seats needed, so fans beyond a smaller grid stay hidden.
    for (auto& fan : _spawnedFans)
        if (fan) fan->ResetForReuse();
    for (int32_t k = 0; k < seats; ++k) {
        TribuneFan* fan = Fan(k);
        if (!fan) continue;
        // Needed on every build: a caught fan has run off, and its reset restores rotation and
        // scale but not position.
        fan->transform().SetLocalPosition(SeatPosition(rows, cols, k));
        fan->gameObject().SetActive(true);
    }
    const std::set<int32_t> intruders = PickRandomIntruders(seats, intruderCount);
    // Columns below half the width are on the left: 0 to 5 of 12, and 0 to 2 of 5, so an odd
    // middle column counts as left.
    for (int32_t k = 0; k < seats; ++k)
        if (TribuneFan* fan = Fan(k))
            fan->ApplyJersey(combo, intruders.count(k) > 0, static_cast<float>(cols) * 0.5f > static_cast<float>(k % cols),
                             onFanCaught);
}

void TribuneCrowdSpawner::Clear() {
    DropDestroyed();
    for (auto& fan : _spawnedFans)
        if (fan) fan->ResetForReuse();
}

std::set<int32_t> TribuneCrowdSpawner::PickRandomIntruders(int32_t total, int32_t wanted) {
    std::set<int32_t> picked;
    if (wanted < 0 || total <= 0) return picked;
    std::vector<int32_t> left(static_cast<size_t>(total));
    std::iota(left.begin(), left.end(), 0);
    const int32_t draws = std::min(wanted, total);
    for (int32_t i = 0; i < draws; ++i) {
        const int32_t at = engine::Random::Range(0, static_cast<int32_t>(left.size()));
        picked.insert(left[static_cast<size_t>(at)]);
        // Removing the drawn seat keeps the picks distinct. From 0, 1, 2, 3, 4 a draw at index 1
        // takes seat 1, and a second draw at index 1 takes seat 2.
        left.erase(left.begin() + at);
    }
    return picked;
}
