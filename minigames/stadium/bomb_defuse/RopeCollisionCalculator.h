#pragma once
// Decides that the ropes are untangled: no two links of different ropes touching for
// `collideEndedTime` seconds of play, counted from the first press, while no plug is on its way.
#include "core/tolvi/IResetable.h"
#include <set>
#include <utility>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

namespace BombDefuseLevel {

class RopeGameManager;

class RopeCollisionCalculator : public engine::Behaviour, public TolviHelper::IResetable {
public:
    static RopeCollisionCalculator* Instance();

    float collideEndedTime = 1.0f;
    engine::Ref<RopeGameManager> gameManager;
    bool anySelected = false;
    // Contacts between links of different ropes, counted from both sides: always twice the number
    // of touching pairs, so a reset in the middle of a contact cannot drive it below zero.
    int collidingRopeCount = 0;
    float nothingCollidedTimer = 0.0f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Reseting() override;
    // A link of one rope began or ended touching a link of another; either side may report it.
    void LinksTouched(const engine::GameObject& a, const engine::GameObject& b);
    void LinksParted(const engine::GameObject& a, const engine::GameObject& b);
    // A link left the play (hidden or removed): every contact it had ends.
    void LinkGone(const engine::GameObject& link);
    void AnySelected() { anySelected = true; }
    void AnyReleased() { anySelected = false; }

    // One frame of the test, split out of Update so the frame time is the caller's.
    void Tick(float frameTime);

private:
    using Pair = std::pair<const engine::GameObject*, const engine::GameObject*>;
    static Pair Key(const engine::GameObject& a, const engine::GameObject& b);
    std::set<Pair> touching_;
};

}  // namespace BombDefuseLevel
