/*
 * Runs a level as a cycle of moves and fights along a list of points. OnLevelStart sorts the bots
 * into their points, and Move carries the current target to the next one. OnPointEnded must follow
 * each arrival: it spawns the wave and advances currentPoint. During a fight currentPoint is
 * therefore already the next destination, and BotDeath and HasPointCover look one index back.
 * Enough deaths start the next move, or the win after the last point. The editor tools convert
 * points between components on one object and separate child objects.
 */
#include "minigames/chase/rescue/PathController.h"

#include <cmath>

#include <fmt/format.h>

#include "core/timers/MHelper.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/rescue/PathPointHolder.h"
#include "minigames/chase/rescue/RescueBotPool.h"
#include "minigames/chase/rescue/RescueLevelManager.h"

namespace Rescue {

// Gives null both for an index off the path and for a holder that is gone, so callers need one
// check for both.
PathPointHolder* PathController::PointAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(currentPathPoints.size())) return nullptr;
    return currentPathPoints[static_cast<size_t>(index)].Get();
}

void PathController::OnLevelStart(const LevelData& lvData) {
    if (lvData.levelID < 0 || lvData.levelID >= static_cast<int32_t>(allPathParents.size()) ||
        !allPathParents[static_cast<size_t>(lvData.levelID)]) {
        engine::Debug::LogError(fmt::format("PathController: level {} has no path.", lvData.levelID), this);
        return;
    }
    currentPathParent = allPathParents[static_cast<size_t>(lvData.levelID)];

    // A replay in the same scene drops a move still pending from the last attempt.
    StopAllCoroutines();
    currentPoint = 0;
    isMoving_ = false;
    currentPathPoints.clear();
    for (PathPointHolder* holder : currentPathParent->GetComponents<PathPointHolder>()) {
        // The holders outlast an attempt and BotDeath empties their queues, so both lists are
        // rebuilt from the level data. Without the clearing, a replay would add the starting bots
        // a second time.
        holder->data.startingBots.clear();
        holder->data.waitingBots.clear();
        holder->data.CalculateTotalBotCount();
        currentPathPoints.emplace_back(holder);
    }
    if (engine::Transform* skin = playerSkinedTransform.Get()) skin->gameObject().SetActive(true);
    if (engine::Transform* rig = playerWeaponTransform.Get()) rig->gameObject().SetActive(false);

    for (const BotProfileRef& profile : lvData.botProfiles) {
        if (!profile) continue;
        // The profile's pathID is used as an index into the points, not matched against pointID.
        PathPointHolder* point = PointAt(profile->pathID);
        if (!point) {
            engine::Debug::LogError(fmt::format("PathController: a bot of point {} is off the path.", profile->pathID), this);
            continue;
        }
        if (profile->willComeLater)
            point->data.waitingBots.push_back(profile);
        else
            point->data.startingBots.push_back(profile);
        point->data.CalculateTotalBotCount();
    }
    // Returning here leaves currentPoint at 0, so MoveToNextPointOnStart finds no previous point
    // and does nothing.
    if (currentPathPoints.size() < 2) {
        engine::Debug::LogError("PathController: a path needs at least two points.", this);
        return;
    }

    const PathPointData& first = currentPathPoints[0]->data;
    const PathPointData& second = currentPathPoints[1]->data;
    targetTransform = playerSkinedTransform;
    if (engine::Transform* skin = targetTransform.Get())
        skin->SetPositionAndRotation(first.pointPosition, engine::Quaternion::Euler(first.lookRotation));
    if (engine::Transform* rig = playerWeaponTransform.Get()) {
        // The rig waits one unit beyond point 1, along the line of travel, and 2.8 up. With points
        // at (0,0,0) and (10,0,0) it stands at (11,2.8,0).
        const engine::Vector3 along = (second.pointPosition - first.pointPosition).normalized();
        rig->SetPositionAndRotation(second.pointPosition + along + engine::Vector3(0.0f, 2.8f, 0.0f),
                                    engine::Quaternion::Euler(second.lookRotation));
    }
    // The first wave is spawned before the officer sets off; OnPointEnded skips it for point 1 so
    // that it does not appear twice.
    for (const BotProfileRef& profile : second.startingBots) SpawnBot(profile);
    currentPoint = 1;
}

// Stops the walk one unit short of the point. From (0,0,0) to (10,0,0), back is (-1,0,0) and the
// target is (9,0,0).
void PathController::MoveToNextPointOnStart() {
    PathPointHolder* point = PointAt(currentPoint);
    PathPointHolder* previous = PointAt(currentPoint - 1);
    if (!point || !previous) return;
    const engine::Vector3 back = (previous->data.pointPosition - point->data.pointPosition).normalized();
    OnPointMoveStart.Invoke();
    Move(point->data.pointPosition + back);
}

void PathController::MoveToNextPoint() {
    // OnPointEnded has already advanced the index, so on a path of three points it is 3 once the
    // last fight ends, and the level is won.
    if (currentPoint >= static_cast<int32_t>(currentPathPoints.size())) {
        if (RescueLevelManager* level = levelManager.Get()) level->LevelCompleted(true);
        return;
    }
    OnPointMoveStart.Invoke();
    engine::Vector3 target = currentPathPoints[static_cast<size_t>(currentPoint)]->data.pointPosition;
    // From point 2 on, the target is raised by the rig's offset; a move to point 1 uses the bare
    // position.
    if (currentPoint > 1) target = target + weaponPositioningVector;
    Move(target);
}

void PathController::Move(engine::Vector3 target) {
    PathPointHolder* point = PointAt(currentPoint);
    if (!point) return;
    isMoving_ = true;
    engine::Ref<PathController> self(this);
    // The wait and the tween outlast this call, so each callback checks the controller again and
    // reads the target and point afresh. The destination alone is fixed now.
    StartCoroutine(MHelper::DelayedAction(point->data.WaitDuration, [self, target] {
        if (!self) return;
        engine::Transform* mover = self->targetTransform.Get();
        PathPointHolder* now = self->PointAt(self->currentPoint);
        if (!mover || !now) return;
        engine::Tweens::Move(*mover, target, now->data.movementDuration)
            .OnStart([self, target] {
                if (!self) return;
                if (engine::Transform* t = self->targetTransform.Get()) engine::Tweens::LookAt(*t, target, 0.2f);
                if (PathPointHolder* p = self->PointAt(self->currentPoint)) p->InvokeStartEvent();
            })
            .OnComplete([self] {
                if (!self) return;
                // Cleared before the events, so their listeners already see the move as finished.
                // The point's own event comes last.
                self->isMoving_ = false;
                self->OnPointMoveCompleted.Invoke();
                if (PathPointHolder* p = self->PointAt(self->currentPoint)) p->InvokeCompletedEvent();
            });
    }));
}

// Call once per arrival, since each call advances the index. Arriving at point 2 spawns its
// starting bots, turns the target to that point's look rotation, resets the death count and leaves
// currentPoint at 3.
void PathController::OnPointEnded() {
    PathPointHolder* point = PointAt(currentPoint);
    if (!point) return;
    if (currentPoint > 1)
        for (const BotProfileRef& profile : point->data.startingBots) SpawnBot(profile);
    if (engine::Transform* t = targetTransform.Get()) engine::Tweens::Rotate(*t, point->data.lookRotation, 0.2f);
    pointDeadBotCount = 0;
    ++currentPoint;
}

void PathController::BotDeath() {
    PathPointHolder* point = PointAt(currentPoint - 1);
    if (!point) return;
    ++pointDeadBotCount;
    // Each death brings in one waiting bot, and the level cannot move on while any wait. With a
    // total of 3, one of them waiting, the first death spawns it, the second only counts, and the
    // third starts the next move.
    if (!point->data.waitingBots.empty()) {
        BotProfileRef next = point->data.waitingBots.front();
        point->data.waitingBots.pop_front();
        SpawnBot(next);
        return;
    }
    // The total was worked out in OnLevelStart and is not recalculated as the queue empties, so
    // bots that came later still count.
    if (pointDeadBotCount >= point->data.TotalBotCount) MoveToNextPoint();
}

void PathController::ChangePlayerTargetTransform(bool isWeaponTarget) {
    if (engine::Transform* rig = playerWeaponTransform.Get()) rig->gameObject().SetActive(isWeaponTarget);
    if (engine::Transform* skin = playerSkinedTransform.Get()) skin->gameObject().SetActive(!isWeaponTarget);
    // Moves and turns read targetTransform, so this also decides which of the two models they
    // carry from now on.
    targetTransform = isWeaponTarget ? playerWeaponTransform : playerSkinedTransform;
}

bool PathController::HasPointCover() const {
    const PathPointHolder* point = PointAt(currentPoint - 1);
    return point && point->data.hasCover;
}

// Reads the point about to be reached, which is point 1 between OnLevelStart and the first
// OnPointEnded.
float PathController::FirstPointDuration() const {
    const PathPointHolder* point = PointAt(currentPoint);
    return point ? point->data.movementDuration : 0.0f;
}

void PathController::SpawnBot(const BotProfileRef& botprofile) {
    if (!botprofile) return;
    if (RescueBotPool* pool = botPool.Get()) pool->GetBotFromPool(botprofile);
}

// ---- the level editor's path tools ------------------------------------------------------------

namespace {
float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so a negative angle needs a full turn added: -90 becomes
    // 270, while 450 becomes 90.
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}
}  // namespace

std::vector<PathPointHolder*> PathController::HoldersUnder(engine::GameObject& parent) {
    return parent.GetComponentsInChildren<PathPointHolder>(true);
}

// Expects each holder on its own child object under one common parent. Poses are read from the
// transforms into the data first, because the child objects are destroyed afterwards.
void PathController::SaveAndPackPathPoints() {
    std::vector<PathPointHolder*> holders;
    for (const auto& ref : currentPathPoints)
        if (PathPointHolder* h = ref.Get()) holders.push_back(h);
    if (holders.empty()) return;
    for (size_t i = 0; i < holders.size(); ++i) {
        PathPointData& data = holders[i]->data;
        const engine::Transform& t = holders[i]->transform();
        data.pointID = static_cast<int32_t>(i);
        data.pointPosition = t.position();
        const engine::Vector3 e = t.eulerAngles();
        data.lookRotation = {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
    }
    // Taken before the loop below destroys the object it is reached through.
    engine::GameObject* parent = holders.front()->gameObject().parent();
    if (!parent) return;
    currentPathParent = engine::Ref<engine::GameObject>(parent);
    for (PathPointHolder* holder : holders) {
        parent->AddComponent<PathPointHolder>().data = holder->data;
        engine::Object::DestroyImmediate(&holder->gameObject());
    }
    // The old references point at destroyed holders, so the list is filled again from the parent's
    // new components.
    currentPathPoints.clear();
    for (PathPointHolder* h : parent->GetComponents<PathPointHolder>()) currentPathPoints.emplace_back(h);
    isPacked = true;
}

void PathController::UnPackPathHolders() {
    engine::GameObject* parent = currentPathParent.Get();
    if (!parent) return;
    const std::vector<PathPointHolder*> holders = parent->GetComponents<PathPointHolder>();
    if (holders.empty()) return;
    parent->transform().SetLocalPosition(engine::Vector3::zero);
    parent->transform().SetLocalRotation(engine::Quaternion::identity);
    currentPathPoints.clear();
    for (PathPointHolder* holder : holders) {
        // The name counts from one: pointID 0 becomes "Path Holder 1".
        engine::GameObject& child = parent->CreateChild(fmt::format("Path Holder {}", holder->data.pointID + 1));
        auto& copy = child.AddComponent<PathPointHolder>();
        copy.data = holder->data;
        child.transform().SetPositionAndRotation(copy.data.pointPosition, engine::Quaternion::Euler(copy.data.lookRotation));
        currentPathPoints.emplace_back(&copy);
        // Removes only the component, after its data has been copied; the object it sits on is the
        // parent of the new children.
        engine::Object::DestroyImmediate(holder);
    }
    isPacked = false;
}

void PathController::TakePoints() {
    currentPathPoints.clear();
    engine::GameObject* parent = currentPathParent.Get();
    if (!parent) return;
    std::vector<PathPointHolder*> own = parent->GetComponents<PathPointHolder>();
    // Two or more holders on the parent itself mean a packed path; otherwise the points are
    // gathered from its children.
    const std::vector<PathPointHolder*> found = own.size() >= 2 ? own : HoldersUnder(*parent);
    for (PathPointHolder* h : found) currentPathPoints.emplace_back(h);
}

void PathController::AddNewPoint() {
    if (isPacked) UnPackPathHolders();
    if (currentPathPoints.empty() || !currentPathPoints.back()) return;
    PathPointHolder& last = *currentPathPoints.back();
    engine::GameObject* parent = last.gameObject().parent();
    engine::GameObject& go = parent ? parent->CreateChild("New Point") : engine::GameObject::Create("New Point");
    auto& copy = go.AddComponent<PathPointHolder>();
    // The new point starts as a full copy of the last one, events included and at the same pose,
    // with only the ID raised by one.
    copy.data = last.data;
    go.transform().SetPositionAndRotation(last.data.pointPosition, engine::Quaternion::Euler(last.data.lookRotation));
    ++copy.data.pointID;
    currentPathPoints.emplace_back(&copy);
}

void PathController::RemoveLastPoint() {
    // Unpacking comes first because the whole object is destroyed below. On a packed path that
    // object is the parent shared by all the points.
    if (isPacked) UnPackPathHolders();
    if (currentPathPoints.empty()) return;
    if (PathPointHolder* last = currentPathPoints.back().Get()) engine::Object::DestroyImmediate(&last->gameObject());
    currentPathPoints.pop_back();
}

void PathController::CopyPathEvents() {
    engine::GameObject* parent = currentPathParent.Get();
    engine::GameObject* source = copyPath.Get();
    if (!parent || !source) return;
    const std::vector<PathPointHolder*> to = HoldersUnder(*parent);
    const std::vector<PathPointHolder*> from = HoldersUnder(*source);
    // Points are paired by order, so the source needs at least as many. With five to copy from and
    // four to fill, the fifth is ignored; too few changes nothing.
    if (from.size() < to.size()) {
        engine::Debug::LogError("PathController: the path to copy from has fewer points; nothing copied.", this);
        return;
    }
    for (size_t i = 0; i < to.size(); ++i) {
        // Only the two events are taken over; poses, durations and IDs stay as they are.
        to[i]->data.OnCompletedEvent = from[i]->data.OnCompletedEvent;
        to[i]->data.OnStartEvent = from[i]->data.OnStartEvent;
    }
}

}  // namespace Rescue
