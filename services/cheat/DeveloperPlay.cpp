/*
 * Starts a level scene by name, for developers. Resolve works out from LevelManager's lists which
 * kind of level the scene is; Start then refuses with a message or prepares LevelManager and runs
 * the load that fits the kind. The load goes through Transition when there is one and straight to
 * LevelManager otherwise. LevelManager is changed only after the refusals have been passed, so a
 * refused call leaves its pending level as it was.
 */
#include "services/cheat/DeveloperPlay.h"

#include <algorithm>

#include "engine/scene/SceneRegistry.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/Transition.h"

namespace DeveloperPlay {
namespace {

// Gives -1 for an unknown name and the first position for a name listed twice.
int32_t IndexOf(const std::vector<std::string>& names, const std::string& scene) {
    const auto it = std::find(names.begin(), names.end(), scene);
    return it == names.end() ? -1 : static_cast<int32_t>(it - names.begin());
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Normal: return "a normal level";
        case Kind::Catch: return "a chase";
        case Kind::BusOperation: return "the bus operation";
        case Kind::StadiumOperation: return "a shooting operation";
        case Kind::Tribune: return "the tribune mission";
        case Kind::BombOperation: return "a bomb-kind operation";
        case Kind::NotALevel: break;
    }
    return "not a level";
}

}  // namespace

Choice Resolve(const LevelManager& levels, const std::string& scene, const std::vector<std::string>& nonLevelScenes) {
    if (scene.empty()) return {};
    // The order of the tests settles overlaps: a scene in both levelNames and catchLevelNames
    // starts as a normal level.
    if (const int32_t i = IndexOf(levels.levelNames, scene); i >= 0) return {Kind::Normal, i};
    if (const int32_t i = IndexOf(levels.catchLevelNames, scene); i >= 0) return {Kind::Catch, i};
    // The list may be empty, and front() on an empty vector is undefined, so that is tested first.
    if (!levels.operationLevelNames.empty() && levels.operationLevelNames.front() == scene) return {Kind::BusOperation};
    // The shooting slot (entry 1) loads when no stadium mission is listed; a listed mission too.
    if (levels.IsStadiumMissionScene(scene) ||
        (levels.operationLevelNames.size() > 1 && levels.operationLevelNames[1] == scene))
        return {Kind::StadiumOperation};
    if (scene == levels.tribuneMissionScene) return {Kind::Tribune};
    // The last kind is found by elimination: a scene that is built, is in none of the lists above
    // and is not named as a non-level counts as a bomb-kind operation.
    if (IndexOf(nonLevelScenes, scene) >= 0 || !engine::SceneRegistry::Contains(scene)) return {};
    return {Kind::BombOperation};
}

Result Start(const std::string& scene, const std::vector<std::string>& nonLevelScenes) {
    LevelManager* levels = LevelManager::instance();
    if (!levels) return {false, "play: the main scene is not loaded yet"};
    const Choice choice = Resolve(*levels, scene, nonLevelScenes);
    if (choice.kind == Kind::NotALevel)
        return {false, "play: '" + scene + "' is not a level scene"};
    // Resolve consults the registry only for the bomb kind, so a scene from the other lists can
    // get this far without being built.
    if (!engine::SceneRegistry::Contains(scene))
        return {false, "play: the scene '" + scene + "' of " + KindName(choice.kind) + " is not built"};
    if (levels->IsLevelPlaying()) return {false, "play: a level is running; leave it first"};
    Transition* transition = Transition::instance();
    if (transition && transition->IsCovering()) return {false, "play: a transition is under way; try again"};

    using LoadType = Transition::LoadType;
    LoadType type = LoadType::Load;
    // Stays empty except for a chase. The callback holds a plain pointer, so LevelManager must
    // still exist when it runs.
    std::function<void()> afterLoad;
    switch (choice.kind) {
        case Kind::Normal:
            levels->_nextNormalLevelIndex = choice.index;
            break;
        case Kind::Catch:
            levels->SetCatchLevelData(choice.index, false);
            type = LoadType::Catch;
            // From the main page: its objects go, as a normal level's load hides them.
            afterLoad = [levels] { levels->CloseAfterEnter(); };
            break;
        // Shares its load type with the bomb kind, but leaves _nextOperationScene untouched where
        // that kind names its scene.
        case Kind::BusOperation:
            type = LoadType::OperationBomb;
            break;
        case Kind::StadiumOperation:
            levels->_nextOperationScene = scene;
            type = LoadType::OperationShoot;
            break;
        case Kind::Tribune:
            type = LoadType::OperationTribune;
            break;
        case Kind::BombOperation:
            levels->_nextOperationScene = scene;
            type = LoadType::OperationBomb;
            break;
        case Kind::NotALevel:
            break;
    }
    if (transition) {
        transition->Show(type, afterLoad);
    } else {
        // No covering animation in this scene: the same loads, at once.
        switch (type) {
            // These calls must stay in step with the types chosen above; a normal level takes the
            // default branch.
            case LoadType::Catch: levels->LoadCatchLevel(); break;
            case LoadType::OperationBomb: levels->LoadOperationLevel(false); break;
            case LoadType::OperationShoot: levels->LoadOperationLevel(true); break;
            case LoadType::OperationTribune: levels->LoadTribuneMissionLevel(); break;
            default: levels->LoadLevel(nullptr); break;
        }
        // Calling an empty std::function throws, hence the test.
        if (afterLoad) afterLoad();
    }
    // True means the load was requested; under a transition it may still be going on.
    return {true, "play: " + scene + " as " + KindName(choice.kind)};
}

}  // namespace DeveloperPlay
