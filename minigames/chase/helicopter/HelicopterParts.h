/*
 * Declares components that a scene builder joins through public Ref fields and the engine drives
 * through Update, FixedUpdate, trigger and particle callbacks. Those that are IResetable return to
 * their start in Reseting, so a replay uses the same objects again. They act on one another by
 * setting fields directly: the take-off opens canMove and isInputLocked on others, and the traffic
 * trigger opens canMove on its movers. Damage, catcher and finish markers report to the one
 * manager they share.
 */
#pragma once
// The helicopter chase's parts: the helicopter on its route with its speed set by the fleeing car's
// distance, the cars on the road, sideways steering, the rotor, the take-off, the gun's damage, the
// catch cone's meter, the progress bar, the traffic and the finish markers.
#include <memory>
#include <string>
#include <vector>

#include "core/tolvi/ETransform.h"
#include "core/tolvi/IResetable.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/render/IParticleCollisionHandler.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class Material;
class MeshRenderer;
class PathCreator;
class ThirdPersonFollow;
class Transform;
class UIText;
class VirtualCamera;
}  // namespace engine

namespace HelicopterLevel {

// The manager's header forward-declares these parts in turn, so the two headers don't include each
// other; code that uses the manager's members must include its header.
class HelicopterGameManager;

// Moves the root of the helicopter along its route; the sideways offset belongs to DragMovement,
// which works on a child object.
class HelicopterPathFollower : public engine::Behaviour, public TolviHelper::IResetable {
public:
    engine::Ref<HelicopterGameManager> gameManager;
    engine::Ref<engine::PathCreator> pathCreator;
    float speed = 15.0f;
    engine::Ref<engine::Transform> enemyCar;
    // Handed to RestorePoses together with transforms, which holds the saved poses, so the two
    // lists belong together.
    std::vector<engine::Ref<engine::Transform>> trs;
    std::vector<TolviHelper::ETransform> transforms;
    // Path distance from the start of the route, not the distance to the car.
    float distanceTravelled = 0.0f;
    bool canMove = false;

    void Update() override;
    void Reseting() override;
    void StartMovement() { canMove = true; }
    // The speed rule by the squared distance to the fleeing car; the speed stays for d in (1199, 1200).
    static float SpeedFor(float squaredDistance, float current);
};

// One component for two roles: with isCop false it is the car that flees, with isCop true a police
// car that waits for its wake test.
class CarPathFollower : public engine::Behaviour, public TolviHelper::IResetable {
public:
    engine::Ref<HelicopterGameManager> gameManager;
    engine::Ref<engine::PathCreator> pathCreator;
    float speed = 12.0f;
    // Used twice: the place on the road after a reset, and a value given to the wake test.
    float startDist = 0.0f;
    bool isCop = false;
    // Read by police cars for the fleeing car's distance; the fleeing car can leave it empty.
    engine::Ref<CarPathFollower> enemyCar;
    std::vector<engine::Ref<engine::Transform>> trs;
    std::vector<TolviHelper::ETransform> transforms;
    float distanceTravelled = 0.0f;
    bool canMove = false;

    void Update() override;
    void Reseting() override;
};

// Steers by dragging: input sets a target x, and the body then eases towards it and leans on the
// way.
class DragMovement : public engine::Behaviour, public TolviHelper::IResetable {
public:
    engine::Ref<HelicopterGameManager> gameManager;
    engine::Ref<engine::Transform> objectToDrag;
    engine::Ref<engine::Transform> catcher;
    engine::Ref<engine::Transform> catcherFollowX;
    // Limits of the body's local x, so they are measured from the helicopter's route and not from
    // the middle of the world.
    float xMin = -6.0f;
    float xMax = 6.0f;
    // Pixels of finger travel per unit of sideways movement; 0 is read as 1 during a drag to avoid
    // dividing by zero.
    float interpolationDivider = 60.0f;
    float interpolationSpeed = 8.0f;
    float rotationSpeed = 5.0f;
    // Set by Reseting and opened by the take-off, so steering is closed at the start of a play.
    bool isInputLocked = true;
    // Anchors of the current drag and the point it leads to; they have meaning while isInputDown
    // is true.
    engine::Vector3 inputStartPos, objectStartPos, objectNextPos;
    bool isInputDown = false;
    engine::Vector3 startPos, startRot;
    bool isInited = false;

    bool IsInputDown() const { return isInputDown; }
    void Update() override;
    void Reseting() override;
    void StartControl() { isInputLocked = false; }
    void OnMouseInputDown();
    void OnMouseInputDrag();
    void OnMouseInputUp() { isInputDown = false; }
    void FixedUpdateObjectTransform();
    void SetObjectRotation();
    // The finger's sideways travel, in pixels (negative to the left), of a fresh drag that moves the
    // body by `dx` (within its limits).
    float DragPixelsFor(float dx) const;
};

class HelicopterAnimation : public engine::Behaviour, public TolviHelper::IResetable {
public:
    engine::Ref<HelicopterGameManager> gameManager;
    engine::Ref<engine::Transform> motor;
    // Kept so that the endless spin can be stopped before a new one starts.
    engine::Tween rotateTween;

    void Reseting() override;
    void StartEngine();
    void KillRotateTween();
};

// Opens the play: it blends the camera into place and then unlocks the helicopter, the steering
// and the displays.
class HelicopterTakeOff : public engine::Behaviour, public TolviHelper::IResetable {
public:
    // Also the length of the wait before play, since the unlocking hangs on the end of this blend.
    static constexpr float kBlendSeconds = 1.0f;

    engine::Ref<engine::VirtualCamera> vcam;
    engine::Ref<engine::Transform> camFollowTarget;
    engine::Ref<HelicopterGameManager> manager;
    engine::Ref<HelicopterAnimation> anim;
    engine::Ref<HelicopterPathFollower> path;
    engine::Ref<DragMovement> movement;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::GameObject> carUI;
    // The visible pieces of the cone; a reset hides them all and the end of the blend shows the
    // first two.
    std::vector<engine::Ref<engine::GameObject>> catcher;
    engine::Ref<engine::ThirdPersonFollow> vcamThird;

    void Reseting() override;
    void StartGame();
    void SetVCamThird();

private:
    // Held so that a new take-off can stop one that is still running.
    engine::Tween blend_;
};

class HelicopterCarDamage : public engine::Behaviour, public TolviHelper::IResetable {
public:
    // Both thresholds are health points, not fractions: with maxHealth 200 the mist would appear
    // at 35% of the bar.
    static constexpr float kMistAt = 70.0f;
    static constexpr float kFireAt = 30.0f;

    engine::Ref<HelicopterGameManager> gameManager;
    engine::Ref<engine::Image> fillbar;
    float maxHealth = 100.0f;
    engine::Ref<engine::GameObject> blackMist;
    engine::Ref<engine::GameObject> engineFire;
    // Shown at a reset and hidden when health runs out.
    std::vector<engine::Ref<engine::GameObject>> uis;
    float currentHealth = 100.0f;

    void Awake() override { Reseting(); }
    void Reseting() override;
    void TakeDamage(float val);
};

// Sits on the object with the gun's particles and passes their hits to the damage component of
// whatever they strike.
class HelicopterDamageSender : public engine::Behaviour, public engine::IParticleCollisionHandler {
public:
    static constexpr float kDamage = 2.5f;
    void OnParticleCollision(engine::GameObject& other) override;
};

// Fills a meter while the fleeing car is inside its trigger, and swaps materials and hints on
// entry and exit.
class HelicopterCatcher : public engine::Behaviour, public TolviHelper::IResetable, public engine::ITriggerHandler {
public:
    static constexpr int kCheerEvery = 200;

    engine::Ref<HelicopterGameManager> gameManager;
    engine::Ref<engine::MeshRenderer> rend;
    std::vector<engine::Ref<engine::MeshRenderer>> cubes;
    // Index 0 is the idle look and index 1 the catching look, so the list needs both in that
    // order.
    std::vector<std::shared_ptr<engine::Material>> cubesMat;
    std::shared_ptr<engine::Material> active, deactive;
    engine::Ref<engine::UIText> value;
    engine::Ref<engine::GameObject> chaseUI, catchUI;
    engine::Ref<engine::Image> fillbar;
    // The number of stay callbacks that make a full catch; it must not be negative.
    int maxCounter = 300;
    float counter = 0.0f;
    float fillValue = 0.0f;

    void Reseting() override;
    void SetColor(const std::shared_ptr<engine::Material>& material);
    void SetCubesColor(int index);
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // The fleeing car is in the cone now (whatever the state), for the console.
    bool CarInside() const { return carInside_; }

private:
    bool carInside_ = false;
};

class HelicopterUIManager : public engine::Behaviour, public TolviHelper::IResetable {
public:
    engine::Ref<engine::GameObject> finishProcess;
    engine::Ref<engine::Image> fillBar;
    // The path length that counts as a full bar; the default of 1 is a placeholder until the scene
    // sets the lane's length.
    float pathEndValue = 1.0f;
    engine::Ref<CarPathFollower> enemy;

    void Reseting() override;
    void FixedUpdate() override;
};

class AutoCloser : public engine::Behaviour, public engine::ITriggerHandler {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

// Drives an object straight along its own forward direction, with no path.
class ConstantMove : public engine::Behaviour, public TolviHelper::IResetable {
public:
    engine::Ref<HelicopterGameManager> manager;
    float speed = 6.0f;
    bool canMove = false;
    // The value canMove takes at each reset; false leaves the object waiting for a
    // MovementTrigger.
    bool isStart = false;
    bool isInited = false;
    engine::Vector3 startPos;

    void Update() override;
    void Reseting() override;
};

class MovementTrigger : public engine::Behaviour, public engine::ITriggerHandler {
public:
    std::vector<engine::Ref<ConstantMove>> group;
    void OnTriggerEnter(engine::Collider& other) override;
};

// The finish marker: the fleeing car meeting it loses the chase.
class HelicopterFinish : public engine::Behaviour, public engine::ITriggerHandler {
public:
    engine::Ref<HelicopterGameManager> gameManager;
    void OnTriggerEnter(engine::Collider& other) override;
};

// The marker before the finish: once the fleeing car has met it, no win is accepted.
class HelicopterFinish2 : public engine::Behaviour, public engine::ITriggerHandler {
public:
    engine::Ref<HelicopterGameManager> gameManager;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace HelicopterLevel
