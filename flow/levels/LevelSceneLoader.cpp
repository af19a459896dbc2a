/*
 * Loads level scenes on top of the running scene, unloads them, and reports completion through
 * handlers. Each completion callback captures its own copy of the handler and a Ref to the loader,
 * and tests that Ref first, so a completion that arrives after the loader is destroyed does
 * nothing. LoadLevelScene checks that the scene is really there and reports failure, while
 * LoadLevel hands over the raw operation and leaves the open flag alone.
 */
#include "flow/levels/LevelSceneLoader.h"

#include "core/runtime/ZeltaLogger.h"
#include "engine/objects/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "flow/levels/ILevel.h"

using Zelta::Utils::ZeltaLogger;

namespace {
// Built on first use, so it does not depend on the order in which static objects of other files
// are initialised.
engine::Ref<LevelSceneLoader>& Registered() {
    static engine::Ref<LevelSceneLoader> instance;
    return instance;
}
}  // namespace

LevelSceneLoader* LevelSceneLoader::Instance() { return Registered().Get(); }

void LevelSceneLoader::Awake() {
    // A later loader does not take over while the first one lives; once that one is gone the Ref
    // tests empty and the next Awake registers itself.
    if (!Registered()) Registered() = engine::Ref<LevelSceneLoader>(this);
}

void LevelSceneLoader::OnDestroy() {
    // The operations may still complete; their handlers check that the loader lives.
    _onSceneLoaded = nullptr;
    // Clearing the members does not reach the copies held by pending completions; those are
    // stopped by their test of self.
    _onSceneUnloaded = nullptr;
}

void LevelSceneLoader::LoadLevelScene(const std::string& sceneName, RootsHandler onSceneLoaded,
                                      std::function<void()> callback, FailureHandler onLoadFailed) {
    isLevelCurrentlyOpen = true;
    _asyncOperationLoad = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    engine::Ref<LevelSceneLoader> self(this);
    // The name is captured by value because the load finishes after this call has returned, when
    // the caller's string may be gone.
    _onSceneLoaded = [self, sceneName, onSceneLoaded = std::move(onSceneLoaded), callback = std::move(callback),
                      onLoadFailed = std::move(onLoadFailed)](const engine::AsyncOperation& operation) {
        if (!self) return;
        engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
        // Success is judged by the scene itself; the operation's error only supplies the reason in
        // the message.
        if (!scene || !scene->isLoaded()) {
            const std::string reason = operation.failed() && !operation.error().empty()
                                           ? operation.error()
                                           : std::string("no scene of that name is loaded");
            ZeltaLogger::LogError("Level scene '" + sceneName + "' could not be loaded (" + reason +
                                      "); the level is not started.",
                                  self.Get());
            // Cleared before onLoadFailed runs, so that handler already sees the level as closed.
            self->isLevelCurrentlyOpen = false;
            if (onLoadFailed) onLoadFailed(sceneName, reason);
            return;
        }
        if (onSceneLoaded) onSceneLoaded(scene->GetRootGameObjects());
        if (callback) callback();
    };
    // A later load that overwrites _onSceneLoaded does not change what this completion calls.
    _asyncOperationLoad.OnCompleted([self, handler = _onSceneLoaded](const engine::AsyncOperation& operation) {
        if (self && handler) handler(operation);
    });
}

void LevelSceneLoader::UnloadLevel(const std::string& levelName, ILevel* level, OperationHandler onSceneUnloaded) {
    isLevelCurrentlyOpen = false;
    // The level is closed before the unload starts, while the objects of its scene still exist.
    if (level) level->OnLevelClose();
    _asyncOperationUnload = engine::SceneManager::UnloadSceneAsync(levelName);
    _onSceneUnloaded = std::move(onSceneUnloaded);
    // Calling an empty std::function throws, so no completion is registered without a handler and
    // the lambda below need not test for one.
    if (!_onSceneUnloaded) return;
    engine::Ref<LevelSceneLoader> self(this);
    _asyncOperationUnload.OnCompleted([self, handler = _onSceneUnloaded](const engine::AsyncOperation& operation) {
        if (self) handler(operation);
    });
}

void LevelSceneLoader::LoadLevel(const std::string& levelName, OperationHandler onSceneLoaded) {
    _asyncOperationLoad = engine::SceneManager::LoadSceneAsync(levelName, engine::LoadSceneMode::Additive);
    _onSceneLoaded = std::move(onSceneLoaded);
    if (!_onSceneLoaded) return;
    engine::Ref<LevelSceneLoader> self(this);
    _asyncOperationLoad.OnCompleted([self, handler = _onSceneLoaded](const engine::AsyncOperation& operation) {
        if (self) handler(operation);
    });
}

bool LevelSceneLoader::IsLevelLoaded(const std::string& levelName) const {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(levelName);
    // A scene that is known but still loading counts as not loaded.
    return scene && scene->isLoaded();
}
