#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and its root objects in order. Owned by the scene system.
class Scene {
public:
    Scene(std::string sceneName, int sceneHandle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    size_t rootCount() const { return roots_.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

    // A new root object of this scene. During the scene's build its callbacks wait for the build to end.
    GameObject& CreateGameObject(std::string objectName);

private:
    friend class GameObject;
    friend class SceneSystem;
    friend class Runtime;

    std::string name_;
    int handle_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
