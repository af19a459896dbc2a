/*
 * Drives a tapped car across the board and settles what it meets. Tap checks the conditions and
 * sets isMoving, FixedUpdate then pushes the car forward, and Contact ends the drive: a standing
 * car sends it home through GoBack, a border sends it to a bay through GoParkingArea and the road
 * controller. The manager's canIClick is a lock shared by the cars: Tap closes it, and reaching a
 * border or finishing the bounce back opens it, so taps start one crossing at a time.
 */
#include "minigames/chase/bus_escape/PuzzleCar.h"

#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/bus_escape/AutoRoadController.h"
#include "minigames/chase/bus_escape/BusEscapeCarPool.h"
#include "minigames/chase/bus_escape/BusEscapeManPool.h"
#include "minigames/chase/bus_escape/BusEscapeManager.h"
#include "minigames/chase/bus_escape/ParkAreaManager.h"
#include "minigames/chase/bus_escape/PuzzleLevel.h"
#include "minigames/chase/bus_escape/PuzzleMan.h"

namespace BusEscape {

namespace {

void PlaySound(ZeltaSDK::WhichSound sound) {
    if (auto* sounds = ZeltaSDK::SoundManager::instance()) sounds->Play(sound);
}

}  // namespace

PuzzleLevel* PuzzleCar::Board() {
    const BusEscapeManager* manager = BusEscapeManager::instance();
    return manager ? manager->CurrentLevel() : nullptr;
}

void PuzzleCar::Init() {
    // The position is kept in local space and the rotation in world space, and GetHit restores
    // each the same way. The car must be parented and placed before this runs.
    FirstPosition = transform().localPosition();
    quaternion = transform().rotation();
    isLevelActive = true;
    if (const BusEscapeManager* manager = BusEscapeManager::instance()) Speed = manager->carSpeed;
    BusEscapeManPool* men = BusEscapeManPool::instance();
    for (const auto& man : carFeatures.MenList)
        if (PuzzleMan* m = man.Get(); m && men) men->ResendObjectToPool(*m);
    carFeatures.MenList.clear();
}

void PuzzleCar::Disable() {
    // A car leaving mid-drive (the level closing) must not be moved on by a tween once pooled.
    engine::Tweens::Kill(transform());
    isMoving = false;
    triggered = false;
    carFeatures.isFull = false;
    // The car only forgets its bay here; the bay's own flags are cleared by ParkAreaManager::Reset
    // when the board closes.
    carFeatures.ParkAreaID = -1;
    parkArea = -1;
    SetParkedPose(false);
    SetSmoke(false);
    for (Seat& seat : carFeatures.Seats) seat.isFull = false;
    BusEscapeManPool* men = BusEscapeManPool::instance();
    for (const auto& man : carFeatures.MenList)
        if (PuzzleMan* m = man.Get(); m && men) men->ResendObjectToPool(*m);
    carFeatures.MenList.clear();
    if (BusEscapeCarPool* pool = BusEscapeCarPool::instance()) pool->ResendObjectToPool(*this);
}

bool PuzzleCar::IsFull() {
    for (const Seat& seat : carFeatures.Seats)
        if (!seat.isFull) return false;
    // A query with a side effect: it sets the stored flag, which Disable clears again. A car
    // without seats counts as full.
    carFeatures.isFull = true;
    return true;
}

bool PuzzleCar::HasFreeSeat() const {
    for (const Seat& seat : carFeatures.Seats)
        if (!seat.isFull) return true;
    return false;
}

PuzzleCar::Seat* PuzzleCar::FirstFreeSeat() {
    for (Seat& seat : carFeatures.Seats)
        if (!seat.isFull) return &seat;
    return nullptr;
}

bool PuzzleCar::Tap() {
    BusEscapeManager* manager = BusEscapeManager::instance();
    if (!manager || !isLevelActive || !manager->canIClick) return false;
    PuzzleLevel* board = Board();
    const ParkAreaManager* bays = board ? board->GetParkAreaManager() : nullptr;
    if (!bays || !bays->ClickAvaiable()) return false;
    if (triggered) return false;
    // Asked last, because CheckTutorial advances the lesson when it accepts; a refusal after it
    // would use up a hint without a drive.
    if (manager->isFirstLevelTutorial && !board->CheckTutorial(carFeatures.CarID)) return false;
    isMoving = true;
    manager->canIClick = false;
    SetSmoke(true);
    PlaySound(ZeltaSDK::WhichSound::BusEscapePop);
    return true;
}

void PuzzleCar::FixedUpdate() {
    if (!isMoving || triggered) return;
    ZeltaSDK::Helper::Vibrate(VibrationType::Light);
    engine::Transform& t = transform();
    t.SetPosition(t.position() + t.forward() * (Speed * engine::Time::fixedDeltaTime()));
}

void PuzzleCar::Contact(engine::Collider& other, bool started) {
    if (triggered) return;
    if (other.CompareTag(kCarTag)) {
        PuzzleCar* standing = other.GetComponent<PuzzleCar>();
        if (!standing) standing = other.GetComponentInParent<PuzzleCar>();
        // Stay events count too, since two cars may already touch before the tap, when no new
        // enter follows. Only the driving car acts, and GoBack clears its isMoving, so the stays
        // that follow do nothing.
        if (standing && standing != this && isMoving && !standing->isMoving) {
            standing->GetHit();
            GoBack();
        }
        return;
    }
    if (!started) return;
    BorderEnum side;
    if (other.CompareTag(kBorderRightTag)) side = BorderEnum::Right;
    else if (other.CompareTag(kBorderLeftTag)) side = BorderEnum::Left;
    else if (other.CompareTag(kBorderUpTag)) side = BorderEnum::Up;
    else if (other.CompareTag(kBorderDownTag)) side = BorderEnum::Down;
    else return;
    // From here on FixedUpdate and further contacts do nothing. isMoving stays set, so another car
    // touching this one does not take it for a standing car.
    triggered = true;
    if (BusEscapeManager* manager = BusEscapeManager::instance()) manager->canIClick = true;
    GoParkingArea(side);
}

void PuzzleCar::GetHit() {
    PlaySound(ZeltaSDK::WhichSound::BusEscapeCrash);
    engine::Transform& t = transform();
    engine::Tweens::Kill(t);
    // Back to the stored pose first, so a hit during an earlier shake does not start from a tilted
    // one; the completion restores it exactly.
    t.SetLocalPosition(FirstPosition);
    t.SetRotation(quaternion);
    engine::Ref<PuzzleCar> self(this);
    engine::Tweens::ShakeRotation(t, 0.1f, 10.0f, 2, 90.0f, true, engine::ShakeRandomnessMode::Harmonic)
        .OnComplete([self] {
            if (!self) return;
            self->transform().SetLocalPosition(self->FirstPosition);
            self->transform().SetRotation(self->quaternion);
        });
}

void PuzzleCar::GoBack() {
    // The drive ends at once, but taps stay closed until the 0.2 s slide is over, so no other car
    // sets off meanwhile.
    if (!triggered) isMoving = false;
    engine::Ref<PuzzleCar> self(this);
    engine::Tweens::LocalMove(transform(), FirstPosition, kBounceBackSeconds).OnComplete([self] {
        if (!self) return;
        // When Contact calls this, no bay is reserved yet and parkArea is -1; a car that does hold
        // one gives the reservation back.
        if (self->parkArea >= 0) {
            if (PuzzleLevel* board = Board())
                if (ParkAreaManager* bays = board->GetParkAreaManager())
                    if (ParkArea* bay = bays->AreaAt(self->parkArea)) bay->isFulling = false;
            self->parkArea = -1;
            self->carFeatures.ParkAreaID = -1;
        }
        if (BusEscapeManager* manager = BusEscapeManager::instance()) manager->canIClick = true;
        self->SetSmoke(false);
    });
}

void PuzzleCar::GoParkingArea(BorderEnum borderEnum) {
    PuzzleLevel* board = Board();
    ParkAreaManager* bays = board ? board->GetParkAreaManager() : nullptr;
    // Tap only saw that a bay was free. It is reserved here, in the same call that reopened the
    // taps, so the next Tap already finds it taken.
    ParkArea* bay = bays ? bays->GetArea() : nullptr;
    if (!bay) {
        engine::Debug::LogWarning(fmt::format("[BusEscape] car {} reached the edge with no bay free; it waits there",
                                              carFeatures.CarID),
                                  this);
        return;
    }
    parkArea = bay->AreaID;
    carFeatures.ParkAreaID = bay->AreaID;
    if (AutoRoadController* road = board->GetAutoRoadController()) road->GoParkArea(borderEnum, *this);
}

void PuzzleCar::SetSmoke(bool shown) {
    if (engine::GameObject* smoke = smokeTrail.Get()) smoke->SetActive(shown);
}

void PuzzleCar::SetParkedPose(bool parked) {
    if (engine::SkinnedMeshRenderer* mesh = carFeatures.CarMesh.Get()) mesh->SetBlendShapeWeight(0, parked ? 100.0f : 0.0f);
}

}  // namespace BusEscape
