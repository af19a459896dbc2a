/*
 * One component plays four parts: an engine behaviour, a piece the pool hands out and takes back,
 * a pointer target and a trigger listener. It reaches its sub-level, path manager and selection
 * manager through the references held here, while SelectiveManager calls back into it for
 * IsMoving() and ResetColor(). The state of a walk is split over pathVectorList, currentPathIndex
 * and isMoving, so these have to change together. Work that waits, such as delayed effects, runs
 * in static routines that are handed a Ref to the fan.
 */
#pragma once
// One fan: knows its seat, walks a route of cell centres, holds its cell on the grid, sits on
// chairs, shows its state by material, effects and a flag wave, and reports every stop.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/IMouseHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/routines/Routine.h"
#include "minigames/stadium/stadium_jam/IPooledObject.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
class TextMeshPro;
class Transform;
}  // namespace engine
class SelectiveManager;
class StadiumJamMovementManager;
class StadiumJamSubLevel;
class StadiumJam_TutorialSelector;

class CharMovements : public engine::Behaviour,
                      public IPooledObject,
                      public engine::IMouseHandler,
                      public engine::ITriggerHandler {
public:
    static constexpr float speed = 10.0f;
    static constexpr float kArrivalDistance = 0.1f;
    static constexpr float kFootStepSeconds = 0.15f;
    static constexpr float kPlaceSeconds = 0.1f;
    static inline const char* const kChairTag = "Jam/Chair";

    engine::Ref<StadiumJamSubLevel> subLevelManager;
    engine::Vector2 target{0, 0};
    engine::Ref<engine::Transform> model;
    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::TextMeshPro> textMesh;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> flagObject;
    std::shared_ptr<engine::Material> selected;
    std::shared_ptr<engine::Material> unselected;
    std::shared_ptr<engine::Material> correct;
    // Six fixed slots, so valid indices are 0 to 5; a slot may hold an empty Ref.
    std::array<engine::Ref<engine::ParticleSystem>, 6> effects;
    engine::Ref<StadiumJam_TutorialSelector> tutorialSelector;
    int32_t currentPathIndex = 0;
    // No route (nullopt) differs from a route with no cells, so test the optional before reading
    // the vector or indexing it with currentPathIndex.
    std::optional<std::vector<engine::Vector3>> pathVectorList;
    bool IsCorrect = false;
    bool isMoving = false;
    engine::Ref<StadiumJamMovementManager> pathManager;
    engine::Ref<SelectiveManager> selectiveManager;
    // A plain pointer, unlike the Refs around it: null until set, and unable to tell whether the
    // pool still exists.
    StadiumJamPoolSystem* poolsystem = nullptr;
    engine::Ref<engine::Transform> oldParent;
    int32_t x = 0;
    int32_t z = 0;
    bool canSit = false;
    float footSteps = 0.0f;
    bool isInitted = false;
    // The four hashes are const, so the constructor must initialise each one and a fan cannot be
    // assigned from another.
    const int32_t sitAnimCache;
    const int32_t idleAnimCache;
    const int32_t runAnimCache;
    const int32_t flagAnimCache;

    CharMovements();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init();
    void SetTargetPosition(engine::Vector3 targetPosition);
    void StopMoving();
    // SelectiveManager::ResetPrevious() calls this on the fan that was selected before. During
    // SelectChar() that happens after both selection refs have been updated.
    void ResetColor();
    void MoveConfirm(CharMovements* ch);
    void PlayExperission(bool happy, float delay);
    void PlayCelebrateAnimation();
    float AnimationStatus() const;
    engine::Vector3 GetPosition() const;
    engine::Vector2 GetXYPosition() const;
    bool IsMoving() const { return isMoving; }
    // Works on the material passed in, so everything drawn with that same material object changes
    // too.
    static void ChangeOutlineColor(engine::Material& material, engine::Color colour, float width);

    // The seat label shown on the fan.
    std::string Label() const;
    // The state as the console tells it: walking, selected, seated (on its target) or off.
    std::string StateName() const;

    // Pool.
    void OnObjectSpawn(StadiumJamPoolSystem* pool, engine::Transform* pooledParent, std::function<void()> onSpawned,
                       std::function<void()> onDestroy) override;
    void OnObjectDestroy() override;

    // Pointer and chair trigger.
    void OnMouseDown() override;
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool TutorialPending() const;
    bool OnTarget() const;
    void SetMaterial(const std::shared_ptr<engine::Material>& material);
    void PlayState(int32_t hash);
    void SitOrIdle();
    // The failed tap: stop where the fan stands, spend nothing.
    void FailedTap();
    void BeginWalk(bool reserve);

    // The routines take the Ref by value because a reference parameter could dangle once the
    // routine is suspended.
    static engine::Routine StartMethod(engine::Ref<CharMovements> self);
    static engine::Routine PlayEffects(engine::Ref<CharMovements> self, int32_t k, float delay);
    static engine::Routine PlayAnimation(engine::Ref<CharMovements> self);
};
