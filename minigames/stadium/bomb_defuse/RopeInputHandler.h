#pragma once
// Taps in the rope stage: a tap on a plug selects and lifts it, a later tap on a socket sends it
// there.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
class GameObject;
}

namespace BombDefuseLevel {

class RopeGameManager;

class RopeInputHandler : public engine::Behaviour {
public:
    static RopeInputHandler* Instance();

    float plugMoveSpeed = 5.0f;
    bool anyInputPressed = false;
    engine::Ref<engine::GameObject> selectedPlug;
    engine::Ref<RopeGameManager> gameManager;
    engine::Ref<engine::Camera> gameCamera;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Resetting() { selectedPlug.Reset(); }

private:
    bool CastPointer(engine::GameObject*& hitObject) const;
};

}  // namespace BombDefuseLevel
