#pragma once
// Loads and unloads the main menu's popup scenes ("IslandScene") on top of the main scene, each at
// most once at a time.
#include <functional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/scene/AsyncOperation.h"

class GameSceneLoader : public engine::Behaviour {
public:
    using OperationHandler = std::function<void(const engine::AsyncOperation&)>;

    // The first loader created; never replaced while it lives.
    static GameSceneLoader* Instance();

    // The last operations and their completion handlers; a destroyed loader calls none of them.
    engine::AsyncOperation _asyncOperationLoad;
    engine::AsyncOperation _asyncOperationUnload;
    OperationHandler _onSceneLoaded;
    OperationHandler _onSceneUnloaded;

    void Awake() override;
    void OnDestroy() override;

    // Nothing (the handler is not called) when the scene is already loaded; else an additive load
    // with the handler on its completion.
    void LoadPopup(const std::string& sceneName, OperationHandler onSceneLoaded);
    // An unload with the handler on its completion, only when the scene is loaded.
    void UnloadPopup(const std::string& sceneName, OperationHandler onSceneUnloaded);
};
