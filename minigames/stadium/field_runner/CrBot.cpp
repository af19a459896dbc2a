/*
 * Runs one runner figure along a spline and plays its fall. ResetBot loads a record and starts the
 * run; BotGetCaught ends it and records which way the figure fell until the next reset. The two
 * jump positions give landing points for the officer, falling back to the runner's own position
 * when a marker is unset.
 */
#include "minigames/stadium/field_runner/CrBot.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/SplineFollower.h"
#include "minigames/stadium/field_runner/CrPathControlller.h"

namespace CrFieldRunner {

void CrBot::ResetBot(const CrBotData& botData) {
    caught_ = false;
    fellBackward_ = false;
    if (engine::SplineFollower* follower = splineFollower.Get()) {
        engine::PathCreator* path = pathController ? pathController->GetSpline(botData.botPathID) : nullptr;
        follower->pathCreator = engine::Ref<engine::PathCreator>(path);
        follower->speed = botData.botSpeed;
        // Path and speed are set before the restart, so the run begins on the new record's path.
        if (path) {
            RestartSpline();
        } else {
            // No path to run on: the runner stands where he is.
            follower->StopFollowing();
        }
    }
    if (animator) animator->Play("Run", 0, 0.0f);
    gameObject().SetActive(true);
}

void CrBot::RestartSpline() {
    if (engine::SplineFollower* follower = splineFollower.Get()) follower->Restart();
}

void CrBot::BotGetCaught(bool isHitFront) {
    caught_ = true;
    fellBackward_ = isHitFront;
    if (splineFollower) splineFollower->StopFollowing();
    // A hit from the front knocks the runner onto his back, so true plays "FallBackward".
    if (animator) animator->Play(isHitFront ? "FallBackward" : "FallForward", 0, 0.0f);
}

engine::Vector3 CrBot::GetFrontJumpPosition() const {
    return frontFallPosition ? frontFallPosition->position() : transform().position();
}

engine::Vector3 CrBot::GetBackJumpPosition() const {
    return backFallPosition ? backFallPosition->position() : transform().position();
}

}  // namespace CrFieldRunner
