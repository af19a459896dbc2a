#pragma once
// The pitch invader: follows its record's path from the level's start; when caught it stops and
// falls, forward or backward, beside the points where the officer lands.
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/stadium/field_runner/CrBotData.h"

namespace engine {
class Animator;
class SplineFollower;
class Transform;
}  // namespace engine

class CrPathControlller;

namespace CrFieldRunner {

class CrBot : public engine::Behaviour {
public:
    static constexpr const char* kTag = "Enemy";

    engine::Ref<engine::SplineFollower> splineFollower;
    engine::Ref<engine::Animator> animator;
    engine::Ref<CrPathControlller> pathController;
    engine::Ref<engine::Transform> frontFallPosition;
    engine::Ref<engine::Transform> backFallPosition;

    // The record's path from its start at the record's speed, following; then the figure shows.
    void ResetBot(const CrBotData& botData);
    void RestartSpline();
    // Stops on the path and falls: backward when hit head-on, forward when caught from behind.
    void BotGetCaught(bool isHitFront);
    engine::Vector3 GetFrontJumpPosition() const;
    engine::Vector3 GetBackJumpPosition() const;

    bool IsCaught() const { return caught_; }
    bool FellBackward() const { return fellBackward_; }

private:
    bool caught_ = false;
    bool fellBackward_ = false;
};

}  // namespace CrFieldRunner
