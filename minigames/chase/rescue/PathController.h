#pragma once
// Runs a rescue level's rail: builds each point's waves from the level data, walks the officer in
// third person to point 1, then moves the first-person rig from point to point as each point's
// bots all fall, and reports the win past the last point. Also the level editor's path tools.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "minigames/chase/rescue/LevelData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Rescue {

class PathPointHolder;
class RescueBotPool;
class RescueLevelManager;

class PathController : public engine::Behaviour {
public:
    engine::Ref<RescueLevelManager> levelManager;
    bool isLevelDesignMode = false;
    engine::Ref<engine::GameObject> currentPathParent;
    engine::Ref<engine::GameObject> copyPath;
    std::vector<engine::Ref<PathPointHolder>> currentPathPoints;
    std::vector<engine::Ref<engine::GameObject>> allPathParents;
    engine::Ref<RescueBotPool> botPool;
    bool DrawGizmos = true;
    bool isPacked = true;
    // Editor-set: the officer's third-person model and the first-person rig.
    engine::Ref<engine::Transform> playerSkinedTransform;
    engine::Ref<engine::Transform> playerWeaponTransform;
    engine::Event<> OnPointMoveStart;
    engine::Event<> OnPointMoveCompleted;
    engine::Vector3 weaponPositioningVector{0.0f, 2.8f, 0.0f};

    void OnLevelStart(const LevelData& lvData);
    void MoveToNextPointOnStart();
    void MoveToNextPoint();
    void OnPointEnded();
    void BotDeath();
    void ChangePlayerTargetTransform(bool isWeaponTarget);
    bool HasPointCover() const;
    float FirstPointDuration() const;
    void SpawnBot(const BotProfileRef& botprofile);
    void OnPathEnded() {}
    void OnPointStarted() {}
    void ResetBots() {}

    // Level editor tools.
    void SaveAndPackPathPoints();
    void UnPackPathHolders();
    void TakePoints();
    void CopyPathEvents();
    void AddNewPoint();
    void RemoveLastPoint();

    // For the console's line and the tests.
    int32_t CurrentPoint() const { return currentPoint; }
    int32_t PointDeadBotCount() const { return pointDeadBotCount; }
    engine::Transform* TargetTransform() const { return targetTransform.Get(); }
    PathPointHolder* PointAt(int32_t index) const;
    // From a scheduled move until its arrival.
    bool IsMoving() const { return isMoving_; }

private:
    int32_t currentPoint = 0;
    engine::Ref<engine::Transform> targetTransform;
    int32_t pointDeadBotCount = 0;
    bool isMoving_ = false;

    void Move(engine::Vector3 target);
    static std::vector<PathPointHolder*> HoldersUnder(engine::GameObject& parent);
};

}  // namespace Rescue
