#pragma once
// Scene loading. `SceneSystem` is the runtime's state; `SceneManager` is the static facade the game calls.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

class GameObject;
class Runtime;

enum class LoadSceneMode { Single, Additive };

class SceneSystem {
public:
    explicit SceneSystem(Runtime& runtime);
    ~SceneSystem();

    AsyncOperation LoadAsync(const std::string& sceneName, LoadSceneMode mode);
    AsyncOperation UnloadAsync(const std::string& sceneName);

    Scene* GetSceneByName(std::string_view sceneName) const;
    Scene& GetActiveScene();
    bool SetActiveScene(Scene& scene);
    size_t sceneCount() const { return scenes_.size(); }
    Scene* GetSceneAt(size_t index) const { return index < scenes_.size() ? scenes_[index].get() : nullptr; }
    Scene& DontDestroyOnLoadScene() { return *dontDestroy_; }
    void DontDestroyOnLoad(GameObject& object);

    // The scene whose builder is running, if any: new root objects go there.
    Scene* BuildingScene() const { return building_; }
    // Every loaded scene and the keep-alive scene, in order (for searches).
    std::vector<Scene*> AllScenes() const;

    // Frame stage 0: finishes the loads and unloads whose time has come.
    void ProcessPending();
    // Whether the next frame's stage 0 unloads the scene: an unload of it is queued and no load held
    // back before it. Its objects are gone before that frame reads the input.
    bool UnloadsNextFrame(const Scene& scene) const;
    // Tears every scene down, callbacks included.
    void UnloadEverything();

    std::vector<std::function<void(Scene&, LoadSceneMode)>> sceneLoaded;
    std::vector<std::function<void(const std::string&)>> sceneUnloaded;

private:
    struct Request {
        bool unload = false;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        AsyncOperation op;
    };

    void Activate(Request& request);
    void Unload(Scene& scene);

    Runtime& runtime_;
    std::deque<Request> pending_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> dontDestroy_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    int nextHandle_ = 1;
};

class SceneManager {
public:
    static AsyncOperation LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation UnloadSceneAsync(const std::string& sceneName);
    static Scene* GetSceneByName(std::string_view sceneName);
    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static size_t sceneCount();
    static Scene* GetSceneAt(size_t index);
    static bool UnloadsNextFrame(const Scene& scene);
};

// Keeps a root object alive across single scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
