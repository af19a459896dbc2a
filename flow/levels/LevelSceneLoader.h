#pragma once
// Loads and unloads the level scenes on top of the main scene. A level counts as open from the start
// of its load until the start of its unload.
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {
class GameObject;
}  // namespace engine
class ILevel;

class LevelSceneLoader : public engine::Behaviour {
public:
    using RootsHandler = std::function<void(const std::vector<engine::GameObject*>&)>;
    using OperationHandler = std::function<void(const engine::AsyncOperation&)>;
    // Told the scene name and the reason when a level scene is not there once its load completes.
    using FailureHandler = std::function<void(const std::string& sceneName, const std::string& reason)>;

    // The first loader created; never replaced while it lives.
    static LevelSceneLoader* Instance();

    bool isLevelCurrentlyOpen = false;

    // The last operations and their completion handlers; a destroyed loader calls none of them.
    engine::AsyncOperation _asyncOperationLoad;
    engine::AsyncOperation _asyncOperationUnload;
    OperationHandler _onSceneLoaded;
    OperationHandler _onSceneUnloaded;

    void Awake() override;
    void OnDestroy() override;

    // Marks the level open and loads the scene additively. On completion, when a scene of that name is
    // loaded: onSceneLoaded with its roots, then callback. When it is not (unknown name, failed build),
    // neither runs: the loader logs an error naming the scene, marks the level closed again and tells
    // onLoadFailed, so the caller can bring the player back.
    void LoadLevelScene(const std::string& sceneName, RootsHandler onSceneLoaded, std::function<void()> callback,
                        FailureHandler onLoadFailed = nullptr);
    // Marks the level closed, closes the level (when there is one) and starts the unload.
    void UnloadLevel(const std::string& levelName, ILevel* level, OperationHandler onSceneUnloaded);
    // A plain additive load with the handler on its completion.
    void LoadLevel(const std::string& levelName, OperationHandler onSceneLoaded);
    bool IsLevelLoaded(const std::string& levelName) const;
};
