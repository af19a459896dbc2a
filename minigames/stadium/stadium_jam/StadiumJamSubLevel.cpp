/*
 * Builds one puzzle from parallel data lists and judges its outcome. Init resets the result and
 * the move count and lays tiles and chairs at once; the Delay routine then places the fans one by
 * one and ends by sending the move count to the display. During play SetMoveCount lowers
 * moveCountHolder and CheckStatus reads it, so a move has to be counted before its stop is judged.
 * DeInit hands the pooled objects back and sets holderSpawnCount to 0; after a full build, a
 * second Init without it would place no fans.
 */
#include "minigames/stadium/stadium_jam/StadiumJamSubLevel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/localization/Localizator.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/TextMeshPro.h"
#include "engine/ui/UIText.h"
#include "minigames/stadium/stadium_jam/CharMovements.h"
#include "minigames/stadium/stadium_jam/StadiumJamEnvironmentGet.h"
#include "minigames/stadium/stadium_jam/StadiumJamEventManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamIPoolObjects.h"
#include "minigames/stadium/stadium_jam/StadiumJamMovementManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamPoolSystem.h"
#include "minigames/stadium/stadium_jam/StadiumJam_TutorialSelector.h"

namespace {
// The default decimal form of a float: "3", "2.5".
std::string FloatText(float value) { return fmt::format("{}", value); }
}  // namespace

// Entry i of the four lists describes one fan: where it starts, its target, its label text and its
// chair. Taking the shortest list keeps every index below the result valid in all four. With
// SpawnCount 6 and lists of 6, 6, 5 and 6 entries the result is 5; a negative SpawnCount gives 0.
int32_t StadiumJamSubLevel::UsableSpawnCount() const {
    const size_t shortest = std::min({positions.size(), charTarget.size(), targetVisual.size(), chiarLocation.size()});
    return std::max(0, std::min(SpawnCount, static_cast<int32_t>(shortest)));
}

void StadiumJamSubLevel::Init() {
    result_ = Result::None;
    moveCountHolder = moveCount;
    if (UsableSpawnCount() < SpawnCount)
        engine::Debug::LogWarning(fmt::format("StadiumJamSubLevel {}: the data holds {} of {} fans; only those are placed",
                                              gameObject().name, UsableSpawnCount(), SpawnCount));
    if (StadiumJamMovementManager* grid = pathfindingManager.Get()) grid->Init();
    if (StadiumJamEnvironmentGet* decoration = envGet.Get()) decoration->GetEnvirontments();
    CreateGrounds();
    CreateChairs();
    StartCoroutine(Delay(engine::Ref<StadiumJamSubLevel>(this)));
    if (engine::UIText* text = infoText.Get()) text->SetText(Localizator::Localize(kInfoTextId, ""));
}

// Tiles are two units wide, so the added 1 puts each at the middle of its cell. With the origin at
// (0, 0, 0), cell x = 1, y = 2 lands at (3, 0, 5) and is named "Ground13", since the name counts y
// from 1. Without a grid or a pool nothing is laid.
void StadiumJamSubLevel::CreateGrounds() {
    StadiumJamMovementManager* grid = pathfindingManager.Get();
    StadiumJamPoolSystem* pools = poolSystem.Get();
    if (!grid || !pools) return;
    const engine::Vector3 origin = grid->originPosition;
    for (int32_t x = 0; x < grid->gridSize.x; ++x) {
        for (int32_t y = 0; y < grid->gridSize.y; ++y) {
            engine::GameObject* tile = pools->SpawnFromPool("Ground", engine::Vector3::zero, engine::Quaternion::identity,
                                                            groundParent.Get());
            if (!tile) continue;
            tile->transform().SetPosition({origin.x + 2.0f * x + 1.0f, origin.y, origin.z + 2.0f * y + 1.0f});
            tile->transform().SetLocalEulerAngles({90, 0, 0});
            tile->name = "Ground" + std::to_string(x) + std::to_string(y + 1);
            grounds.emplace_back(tile->GetComponent<StadiumJamIPoolObjects>());
        }
    }
}

void StadiumJamSubLevel::CreateChairs() {
    StadiumJamMovementManager* grid = pathfindingManager.Get();
    StadiumJamPoolSystem* pools = poolSystem.Get();
    if (!grid || !pools) return;
    const engine::Vector3 origin = grid->originPosition;
    // The limit here is SpawnCount and chiarLocation alone; the other lists play no part in the
    // number of chairs.
    const int32_t count = std::min<int32_t>(SpawnCount, static_cast<int32_t>(chiarLocation.size()));
    for (int32_t i = 0; i < count; ++i) {
        const auto [cx, cz] = chiarLocation[static_cast<size_t>(i)];
        engine::GameObject* chair =
            pools->SpawnFromPool("Chair", engine::Vector3::zero, engine::Quaternion::identity, chairParent.Get());
        if (!chair) continue;
        // A location is an offset from the grid origin in x and z, while the height is fixed at 0
        // whatever the origin's y.
        chair->transform().SetPosition({origin.x + cx, 0.0f, origin.z + cz});
        chair->transform().SetEulerAngles({270.0f, 180.00034f, 0.0f});
        // The second number is shifted by 1 as in the tile names: location (3, 2.5) gives
        // "Chair33.5".
        chair->name = "Chair" + FloatText(cx) + FloatText(cz + 1.0f);
        chairs.emplace_back(chair->GetComponent<StadiumJamIPoolObjects>());
    }
}

// Static and handed a Ref, so the routine does not lean on a sub-level that may be gone after a
// wait: self is tested again after each one before it is used.
engine::Routine StadiumJamSubLevel::Delay(engine::Ref<StadiumJamSubLevel> self) {
    co_await engine::WaitForSeconds{0.1f};
    while (self && self->holderSpawnCount < self->UsableSpawnCount()) {
        StadiumJamSubLevel& level = *self;
        const size_t i = static_cast<size_t>(level.holderSpawnCount);
        StadiumJamPoolSystem* pools = level.poolSystem.Get();
        StadiumJamMovementManager* grid = level.pathfindingManager.Get();
        engine::GameObject* object =
            pools ? pools->SpawnFromPool("Char", (grid ? grid->originPosition : engine::Vector3::zero) + level.positions[i],
                                         engine::Quaternion::identity, level.spawnContainer.Get())
                  : nullptr;
        CharMovements* fan = object ? object->GetComponent<CharMovements>() : nullptr;
        if (!fan) {
            engine::Debug::LogWarning("StadiumJamSubLevel: no fan to place; the sub-level stops spawning");
            co_return;
        }
        level.chars.emplace_back(fan);
        fan->subLevelManager = &level;
        if (engine::TextMeshPro* label = fan->textMesh.Get()) label->SetText(level.targetVisual[i]);
        fan->target = {static_cast<float>(level.charTarget[i].first), static_cast<float>(level.charTarget[i].second)};
        // Cleared first because a pooled fan can come back from earlier use; only the tutorial fan
        // gets a selector inside this loop.
        fan->tutorialSelector = nullptr;
        // A tutorialNumber of 0 means no tutorial, so the fan at index 0 can't be the tutorial
        // fan.
        if (static_cast<int32_t>(i) == level.tutorialNumber && i != 0) {
            if (StadiumJam_TutorialSelector* tutorial = level.tutorialObject.Get()) {
                fan->tutorialSelector = tutorial;
                tutorial->selectiveManager = level.selectiveManager;
                tutorial->Init(fan, &level);
            }
        }
        ++level.holderSpawnCount;
        // The fan may vanish during the wait as well, so it is held by a Ref and tested together
        // with self.
        engine::Ref<CharMovements> keep(fan);
        co_await engine::WaitForSeconds{0.01f};
        if (!self || !keep) co_return;
        // Runs one wait after the spawn, when the manager, label, target and selector are already
        // set.
        keep->Init();
    }
    if (!self) co_return;
    StadiumJamSubLevel& level = *self;
    // The selector is shared out only once all fans stand. With tutorialNumber 2 and five fans,
    // the one set on chars[2] is copied to all five, so each fan can ask the same tutorial.
    if (level.tutorialNumber != 0 && level.tutorialNumber < static_cast<int32_t>(level.chars.size())) {
        engine::Ref<StadiumJam_TutorialSelector> tutorial = level.chars[static_cast<size_t>(level.tutorialNumber)]->tutorialSelector;
        for (const auto& fan : level.chars)
            if (fan) fan->tutorialSelector = tutorial;
    }
    StadiumJamEventManager::InvokeUpdateUI(level.moveCountHolder);
}

// Stops at 0 and only counts and reports; the decision is left to CheckStatus.
void StadiumJamSubLevel::SetMoveCount() {
    moveCountHolder = std::max(0, moveCountHolder - 1);
    StadiumJamEventManager::InvokeUpdateUI(moveCountHolder);
}

void StadiumJamSubLevel::CheckStatus() {
    // A fan still walking when the result came stops later: that stop decides nothing more.
    if (result_ != Result::None) return;
    // An empty Ref counts as not seated, so a fan that has vanished blocks the win.
    const bool allSeated = std::all_of(chars.begin(), chars.end(), [](const engine::Ref<CharMovements>& fan) {
        return fan && fan->IsCorrect;
    });
    // The win is tested before the move count, so seating the last fan with the last move wins
    // even at 0 moves left.
    if (allSeated) {
        // The result is stored before the event goes out, so a listener that calls back into
        // CheckStatus finds it already decided.
        result_ = Result::Won;
        // The score is moves left against successMove, capped at 1: 3 left with successMove 4
        // gives 0.75, 6 left gives 1. A successMove of 0 scores 0 instead of dividing by zero.
        const float score = successMove != 0 ? static_cast<float>(moveCountHolder) / static_cast<float>(successMove) : 0.0f;
        StadiumJamEventManager::InvokeOnSucces(std::clamp(score, 0.0f, 1.0f));
    } else if (moveCountHolder <= 0) {
        result_ = Result::Lost;
        StadiumJamEventManager::InvokeOnFail();
    }
}

// Each Ref is tested, as pooled objects may be gone by now. result_ stays until the next Init, and
// tutorialComplete is kept, so a rebuild does not show a finished tutorial again.
void StadiumJamSubLevel::DeInit() {
    if (StadiumJamMovementManager* grid = pathfindingManager.Get()) grid->Reset();
    for (const auto& fan : chars)
        if (CharMovements* f = fan.Get()) f->OnObjectDestroy();
    for (const auto& tile : grounds)
        if (StadiumJamIPoolObjects* t = tile.Get()) t->OnObjectDestroy();
    for (const auto& chair : chairs)
        if (StadiumJamIPoolObjects* c = chair.Get()) c->OnObjectDestroy();
    grounds.clear();
    chairs.clear();
    holderSpawnCount = 0;
    chars = {};
    gameObject().SetActive(false);
}

// Reads the fans' current local positions back into the data list. It appends, so entries already
// in positions stay in front.
void StadiumJamSubLevel::GetPositions() {
    for (const auto& fan : chars)
        if (CharMovements* f = fan.Get()) positions.push_back(f->transform().localPosition());
}

// Rewrites chiarLocation from the placed chairs, in their parent's space. The list always gets
// SpawnCount entries; one without a live chair stays (0, 0).
void StadiumJamSubLevel::GetPositions2() {
    chiarLocation.assign(static_cast<size_t>(std::max(0, SpawnCount)), {0.0f, 0.0f});
    for (size_t i = 0; i < chiarLocation.size() && i < chairs.size(); ++i)
        if (StadiumJamIPoolObjects* chair = chairs[i].Get())
            chiarLocation[i] = {chair->transform().localPosition().x, chair->transform().localPosition().z};
}
