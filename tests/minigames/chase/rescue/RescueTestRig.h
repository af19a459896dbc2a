#pragma once
// A small rescue level for the tests: a root with the level manager, a packed path, a bot pool of
// one or two kinds, and the officer's third-person body and first-person rig, wired as the shipped
// scene wires them.
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/World.h"
#include "minigames/chase/rescue/BotProfile.h"
#include "minigames/chase/rescue/LevelData.h"
#include "minigames/chase/rescue/PathController.h"
#include "minigames/chase/rescue/PathPointHolder.h"
#include "minigames/chase/rescue/RescueBotPool.h"
#include "minigames/chase/rescue/RescueEnemyBot.h"
#include "minigames/chase/rescue/RescueLevelManager.h"

namespace rescue_test {

using namespace Rescue;

struct PointRow {
    engine::Vector3 position;
    bool cover = false;
};

// A bot of `kind` for `point`; later ones wait in the point's queue.
inline BotProfileRef Bot(int32_t point, bool later = false, int32_t kind = 0) {
    auto profile = std::make_shared<BotProfileScriptable>();
    profile->BotId = kind;
    profile->pathID = point;
    profile->willComeLater = later;
    profile->startingPosition = {static_cast<float>(point), 0, 30};
    return profile;
}

struct RescueRig {
    RescueLevelManager* level = nullptr;
    PathController* path = nullptr;
    RescueBotPool* pool = nullptr;
    engine::Transform* skin = nullptr;
    engine::Transform* rig = nullptr;

    // Builds the rig; each point's move takes 1 s after a 0.5 s wait.
    RescueRig(engine::testing::World& world, const std::vector<PointRow>& points, std::vector<int32_t> botsPerKind) {
        engine::GameObject& root = world.CreateObject("RescueRoot");
        level = &root.AddComponent<RescueLevelManager>();
        engine::GameObject& pathObject = root.CreateChild("Path");
        path = &pathObject.AddComponent<PathController>();
        path->levelManager = level;
        engine::GameObject& packed = pathObject.CreateChild("Path_0");
        for (size_t i = 0; i < points.size(); ++i) {
            auto& holder = packed.AddComponent<PathPointHolder>();
            holder.data.pointID = static_cast<int32_t>(i);
            holder.data.pointPosition = points[i].position;
            holder.data.hasCover = points[i].cover;
            holder.data.movementDuration = 1.0f;
            holder.data.WaitDuration = 0.5f;
        }
        path->allPathParents = {engine::Ref<engine::GameObject>(packed)};
        skin = &root.CreateChild("Skin").transform();
        rig = &root.CreateChild("Rig").transform();
        path->playerSkinedTransform = skin;
        path->playerWeaponTransform = rig;
        engine::Ref<PathController> pathRef(path);
        path->OnPointMoveCompleted.AddPersistentListener([pathRef] {
            if (pathRef) pathRef->OnPointEnded();
        });

        engine::GameObject& poolObject = root.CreateChild("Pool");
        pool = &poolObject.AddComponent<RescueBotPool>();
        for (size_t kind = 0; kind < botsPerKind.size(); ++kind) {
            BotPoolData entry;
            entry.name = fmt::format("kind{}", kind);
            for (int32_t i = 0; i < botsPerKind[kind]; ++i) {
                engine::GameObject& botObject = poolObject.CreateChild(fmt::format("Bot_{}_{}", kind, i));
                botObject.AddComponent<BotProfile>().BotId = static_cast<int32_t>(kind);
                auto& bot = botObject.AddComponent<RescueEnemyBot>();
                bot.OnDeath.AddPersistentListener([pathRef] {
                    if (pathRef) pathRef->BotDeath();
                });
                entry.bots.emplace_back(&bot);
            }
            pool->botPool.push_back(std::move(entry));
        }
        // The pool takes its bots when it is created, as the scene's own does.
        pool->Awake();
        path->botPool = pool;
        level->botPool = pool;
    }

    std::vector<RescueEnemyBot*> Up() const {
        std::vector<RescueEnemyBot*> up;
        for (const auto& ref : pool->activeBots)
            if (ref && !ref->isDead) up.push_back(ref.Get());
        return up;
    }
    void KillFirstUp() const {
        const auto up = Up();
        if (!up.empty()) up.front()->Death();
    }
    PathPointData& Point(int32_t i) const { return path->PointAt(i)->data; }
};

}  // namespace rescue_test
