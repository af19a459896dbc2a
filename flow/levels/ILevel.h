#pragma once
// The root component of every level scene implements this. The level manager calls OnLevelInit once
// after the scene has loaded and OnLevelClose once right before its unload starts.
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class ILevel {
public:
    virtual ~ILevel() = default;

    // The level's root object.
    virtual engine::GameObject* levelObj() const = 0;
    virtual void OnLevelInit() = 0;
    // Part of the contract; the flow never calls it.
    virtual void OnLevelRefresh() = 0;
    virtual void OnLevelClose() = 0;
    // Part of the contract; the flow never calls it.
    virtual engine::Camera* GetLevelCamera() = 0;
};
