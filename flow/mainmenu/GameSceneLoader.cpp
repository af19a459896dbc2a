/*
 * Wraps additive scene loads and unloads, ignoring a request that the scene's loaded state already
 * satisfies. The first loader to awake registers itself, and callers reach it through Instance.
 * Completion handlers run only while the loader lives.
 */
#include "flow/mainmenu/GameSceneLoader.h"

#include "engine/objects/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {
engine::Ref<GameSceneLoader>& Registered() {
    // Held as a Ref, so a later Awake can register a new loader once the old one is destroyed.
    static engine::Ref<GameSceneLoader> instance;
    return instance;
}

bool IsLoaded(const std::string& sceneName) {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
    return scene && scene->isLoaded();
}
}  // namespace

GameSceneLoader* GameSceneLoader::Instance() { return Registered().Get(); }

void GameSceneLoader::Awake() {
    if (!Registered()) Registered() = engine::Ref<GameSceneLoader>(this);
}

void GameSceneLoader::OnDestroy() {
    // The operations may still complete; their handlers check that the loader lives.
    _onSceneLoaded = nullptr;
    _onSceneUnloaded = nullptr;
}

void GameSceneLoader::LoadPopup(const std::string& sceneName, OperationHandler onSceneLoaded) {
    if (IsLoaded(sceneName)) return;
    _asyncOperationLoad = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    _onSceneLoaded = std::move(onSceneLoaded);
    if (!_onSceneLoaded) return;
    engine::Ref<GameSceneLoader> self(this);
    // The handler is captured by copy, so a later LoadPopup that replaces _onSceneLoaded leaves
    // this pending call unchanged. Only self decides whether it still runs.
    _asyncOperationLoad.OnCompleted([self, handler = _onSceneLoaded](const engine::AsyncOperation& operation) {
        if (self) handler(operation);
    });
}

void GameSceneLoader::UnloadPopup(const std::string& sceneName, OperationHandler onSceneUnloaded) {
    if (!IsLoaded(sceneName)) return;
    _asyncOperationUnload = engine::SceneManager::UnloadSceneAsync(sceneName);
    _onSceneUnloaded = std::move(onSceneUnloaded);
    if (!_onSceneUnloaded) return;
    engine::Ref<GameSceneLoader> self(this);
    _asyncOperationUnload.OnCompleted([self, handler = _onSceneUnloaded](const engine::AsyncOperation& operation) {
        if (self) handler(operation);
    });
}
