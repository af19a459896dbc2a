#pragma once
// A bus-escape car: tapped, it drives straight ahead off the board (bouncing back from a standing
// car in its way), takes the first free bay and waits there for passengers of its colour.
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/IMouseHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "minigames/chase/bus_escape/BorderEnum.h"
#include "minigames/chase/bus_escape/PuzzleColorType.h"

namespace engine {
class Collider;
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace BusEscape {

class PuzzleLevel;
class PuzzleMan;

class PuzzleCar : public engine::Behaviour, public engine::IMouseHandler, public engine::ITriggerHandler {
public:
    struct Seat {
        bool isFull = false;
        bool isLastSeat = false;
        engine::Ref<engine::Transform> SeatTransform;
    };
    struct CarFeatures {
        int32_t CarID = 0;
        int32_t CarModelID = 0;
        PuzzleColorType colorType = PuzzleColorType::Null;
        engine::Ref<engine::SkinnedMeshRenderer> CarMesh;
        int32_t ParkAreaID = -1;
        bool isFull = false;
        std::vector<Seat> Seats;
        std::vector<engine::Ref<PuzzleMan>> MenList;
    };

    static constexpr float kBounceBackSeconds = 0.2f;

    engine::Vector3 FirstPosition;
    engine::Quaternion quaternion = engine::Quaternion::identity;
    float Speed = 0.0f;
    bool isMoving = false;
    bool triggered = false;
    int32_t parkArea = -1;  // the bay reserved at the edge, by its index
    bool isLevelActive = false;
    CarFeatures carFeatures;
    engine::Ref<engine::GameObject> smokeTrail;

    CarFeatures& CarFeature() { return carFeatures; }
    const CarFeatures& CarFeature() const { return carFeatures; }
    engine::GameObject* SmokeTrail() const { return smokeTrail.Get(); }

    void Init();
    void Disable();
    bool IsFull();
    // True when some seat is free; unlike IsFull it changes nothing.
    bool HasFreeSeat() const;
    // The first free seat in boarding order, or null.
    Seat* FirstFreeSeat();
    void GetHit();
    void GoBack();
    void GoParkingArea(BorderEnum borderEnum);

    // The tap, as the player's finger gives it; false when one of the tap conditions refused it.
    bool Tap();
    void OnMouseDown() override { Tap(); }
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override { Contact(other, true); }
    void OnTriggerStay(engine::Collider& other) override { Contact(other, false); }

    void SetSmoke(bool shown);
    void SetParkedPose(bool parked);

private:
    void Contact(engine::Collider& other, bool started);
    static PuzzleLevel* Board();
};

}  // namespace BusEscape
