/*
 * Keeps the set of rope links now touching and turns a long enough quiet spell into the defuse
 * stage. The links report contacts through the shared instance, and each frame of play checks the
 * set. Reseting must run before a round, because it fills the timer that Tick counts down.
 */
#include "minigames/stadium/bomb_defuse/RopeCollisionCalculator.h"

#include <iterator>

#include "engine/time/Time.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeInputHandler.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"

namespace BombDefuseLevel {
namespace {
engine::Ref<RopeCollisionCalculator> g_instance;
}

RopeCollisionCalculator* RopeCollisionCalculator::Instance() { return g_instance.Get(); }

void RopeCollisionCalculator::Awake() { g_instance = engine::Ref<RopeCollisionCalculator>(this); }

void RopeCollisionCalculator::OnDestroy() {
    // Clears the shared pointer only if it is still this object, so a newer instance is kept.
    if (g_instance.Get() == this) g_instance.Reset();
}

RopeCollisionCalculator::Pair RopeCollisionCalculator::Key(const engine::GameObject& a, const engine::GameObject& b) {
    // Orders the two addresses, so A touching B and B touching A give one key and the set holds
    // the contact once.
    return &a < &b ? Pair{&a, &b} : Pair{&b, &a};
}

void RopeCollisionCalculator::Reseting() {
    // The touching pairs stay: their contacts are still live and will end later.
    collidingRopeCount = static_cast<int>(touching_.size()) * 2;
    anySelected = false;
    nothingCollidedTimer = collideEndedTime;
}

void RopeCollisionCalculator::LinksTouched(const engine::GameObject& a, const engine::GameObject& b) {
    touching_.insert(Key(a, b));
    collidingRopeCount = static_cast<int>(touching_.size()) * 2;
}

void RopeCollisionCalculator::LinksParted(const engine::GameObject& a, const engine::GameObject& b) {
    // The end of a pair not known (already ended from the other side) changes nothing.
    touching_.erase(Key(a, b));
    collidingRopeCount = static_cast<int>(touching_.size()) * 2;
}

void RopeCollisionCalculator::LinkGone(const engine::GameObject& link) {
    for (auto it = touching_.begin(); it != touching_.end();)
        it = (it->first == &link || it->second == &link) ? touching_.erase(it) : std::next(it);
    collidingRopeCount = static_cast<int>(touching_.size()) * 2;
}

void RopeCollisionCalculator::Update() { Tick(engine::Time::deltaTime()); }

void RopeCollisionCalculator::Tick(float frameTime) {
    RopeGameManager* game = gameManager.Get();
    RopeInputHandler* input = RopeInputHandler::Instance();
    if (!game || game->gameState != RopeGameState::Play || !input || !input->anyInputPressed) return;
    if (const RopeLevelManager* level = game->levelManager.Get(); level && level->isLevelCreate) return;
    if (collidingRopeCount != 0) {
        // One contact restores the full wait, so quiet moments do not add up across touches.
        nothingCollidedTimer = collideEndedTime;
        return;
    }
    // A moving plug only pauses the timer; the time already counted is kept.
    if (anySelected) return;
    nothingCollidedTimer -= frameTime;
    // This leaves the Play state, so the next Tick returns early and the call is not repeated.
    if (nothingCollidedTimer <= 0.0f) game->GetDefuseState();
}

}  // namespace BombDefuseLevel
