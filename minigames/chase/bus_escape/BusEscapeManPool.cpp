/*
 * Keeps idle passengers in a queue, tops it up to a level's total, lends them out in a requested
 * colour and takes them back inactive. The queue holds waiting passengers only, while created_
 * counts those built, so comparing the two shows whether some are still out. The colour map has to
 * be filled before passengers are lent, or they go out in the material they already wear.
 */
#include "minigames/chase/bus_escape/BusEscapeManPool.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/bus_escape/BusEscapeLevelDataSc.h"
#include "minigames/chase/bus_escape/PuzzleMan.h"

namespace BusEscape {

namespace {
constexpr float kPooledScale = 1.2f;
}

void BusEscapeManPool::SetDictionarys() {
    // Colour values start at 1 and the holder at 0, so colour 3 takes material 2. Colours already
    // mapped are skipped, so calling this again for every level keeps them.
    for (int value = 1; value <= kColorCount; ++value) {
        const auto color = static_cast<PuzzleColorType>(value);
        if (activeMenDic.count(color)) continue;
        if (static_cast<size_t>(value - 1) < menEditorHolder.size())
            activeMenDic[color] = menEditorHolder[static_cast<size_t>(value - 1)];
        else
            engine::Debug::LogError(fmt::format("[BusEscape] no passenger material for {}", ColorName(color)), this);
    }
}

void BusEscapeManPool::CreatePool(const BusEscapeLevelDataSc& levelData) {
    int32_t total = 0;
    for (const auto& entry : levelData.PeopleCounts) total += entry.PeopleCount;
    // menCounter is the highest fill so far: after a level of 30, one of 36 builds 6 more and one
    // of 20 builds none. With the default limit, a total of 60 stops at 50.
    if (total < MaxMenCount) {
        for (int32_t i = menCounter; i < total; ++i) Create();
        menCounter = std::max(menCounter, total);
    } else {
        for (int32_t i = menCounter; i < MaxMenCount; ++i) Create();
        menCounter = MaxMenCount;
    }
}

PuzzleMan* BusEscapeManPool::Create() {
    if (!Man) {
        engine::Debug::LogError("[BusEscape] no passenger template", this);
        return nullptr;
    }
    PuzzleMan& man = Man(gameObject());
    man.gameObject().SetActive(false);
    man.transform().SetLocalScale(engine::Vector3::one * kPooledScale);
    PuzzleMen.emplace_back(&man);
    ++created_;
    return &man;
}

PuzzleMan* BusEscapeManPool::GetObjectFromPool(PuzzleColorType ColorType) {
    while (!PuzzleMen.empty() && !PuzzleMen.front()) PuzzleMen.pop_front();
    if (PuzzleMen.empty()) {
        engine::Debug::LogWarning(
            fmt::format("[BusEscape] the passenger pool is empty; one more passenger beyond the {} allowed", MaxMenCount),
            this);
        if (!Create()) return nullptr;
    }
    // If the queue was empty, this is the passenger Create has just appended. It is still
    // inactive, so the caller has to place and activate it.
    PuzzleMan* man = PuzzleMen.front().Get();
    PuzzleMen.pop_front();
    man->puzzleColorType = ColorType;
    if (engine::SkinnedMeshRenderer* mesh = man->meshRenderer.Get())
        if (auto found = activeMenDic.find(ColorType); found != activeMenDic.end()) mesh->SetSharedMaterial(found->second);
    man->transform().SetLocalScale(engine::Vector3::one * kPooledScale);
    return man;
}

void BusEscapeManPool::ResendObjectToPool(PuzzleMan& stickMan) {
    engine::Tweens::Kill(stickMan.transform());
    stickMan.EndWalk();
    stickMan.StopEmoji();
    // A passenger returned twice is queued once; otherwise two callers could be lent the same
    // object.
    const bool queued = std::any_of(PuzzleMen.begin(), PuzzleMen.end(), [&](const auto& m) { return m.Get() == &stickMan; });
    if (!queued) PuzzleMen.emplace_back(&stickMan);
    stickMan.transform().SetLocalScale(engine::Vector3::one * kPooledScale);
    stickMan.transform().SetParent(&transform(), false);
    stickMan.gameObject().SetActive(false);
}

int32_t BusEscapeManPool::IdleCount() const {
    int32_t idle = 0;
    for (const auto& man : PuzzleMen) idle += man ? 1 : 0;
    return idle;
}

}  // namespace BusEscape
