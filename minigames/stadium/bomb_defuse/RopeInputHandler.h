#pragma once
// Taps in the rope stage: a tap on a plug selects and lifts it, a later tap on a socket sends it
// there.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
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
    engine::Ref<RopeGameManager> gameManager;  // its level's camera casts every ray

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Resetting() { selectedPlug.Reset(); }

private:
    bool CastPointer(engine::GameObject*& hitObject) const;
};

}  // namespace BombDefuseLevel
