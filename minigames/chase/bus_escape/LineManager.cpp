/*
 * Turns the level's colour runs into a queue of waiting passengers and boards them one by one into
 * cars of the front passenger's colour. Colours wait in MenColors until Spawn gives them a pooled
 * figure in leftPeople. GivePeople moves the front one to walkingPeople, refills the back and
 * schedules CheckLastMan, which boards the next one or looks through the bays. CheckGame reports a
 * win once leftPeople is empty and a loss once the bays are blocked.
 */
#include "minigames/chase/bus_escape/LineManager.h"

#include <algorithm>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/TextMeshPro.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/bus_escape/BusEscapeDelay.h"
#include "minigames/chase/bus_escape/BusEscapeManPool.h"
#include "minigames/chase/bus_escape/BusEscapeManager.h"
#include "minigames/chase/bus_escape/ParkAreaManager.h"
#include "minigames/chase/bus_escape/PuzzleCar.h"
#include "minigames/chase/bus_escape/PuzzleMan.h"

namespace BusEscape {

void LineManager::Init(const std::vector<PeopleColorsAndCounts>& sortedColors) {
    // Runs are unrolled to one colour per passenger, front first: Red 2, Blue 1 gives Red, Red,
    // Blue. The list is appended to, so Reset must have emptied it.
    for (const PeopleColorsAndCounts& run : sortedColors)
        for (int32_t i = 0; i < run.PeopleCount; ++i) MenColors.push_back(run.ColorType);
    engine::Ref<LineManager> self(this);
    StartCoroutine(After(kSpawnDelay, [self] {
        if (self) self->Spawn(kLineSize);
    }));
    const BusEscapeManager* manager = BusEscapeManager::instance();
    currentPassenger = manager ? manager->TotalPeopleCount() : 0;
    ShowCount();
}

PuzzleMan* LineManager::FirstPeople() const {
    for (const auto& man : leftPeople)
        if (PuzzleMan* m = man.Get()) return m;
    return nullptr;
}

void LineManager::ShowCount() {
    if (engine::TextMeshPro* text = countText.Get()) text->SetText(std::to_string(currentPassenger));
}

void LineManager::Spawn(int PeopleCount) {
    BusEscapeManPool* pool = BusEscapeManPool::instance();
    for (int i = 0; i < PeopleCount; ++i) {
        if (MenColors.empty()) return;
        if (PuzzleMan* man = pool ? pool->GetObjectFromPool(MenColors.front()) : nullptr) leftPeople.emplace_back(man);
        MenColors.erase(MenColors.begin());
    }
    MoveOnTheLine();
}

void LineManager::MoveOnTheLine() {
    const size_t slots = WaitingList.size();
    for (size_t i = 0; i < slots && i < leftPeople.size(); ++i) {
        PuzzleMan* man = leftPeople[i].Get();
        if (!man) continue;
        engine::Transform& t = man->transform();
        engine::Tweens::Kill(t);
        const engine::GameObject* here = WaitingList[i].Get();
        if (!here) continue;
        // Slot 0 is the front. The passenger of the last slot has no slot behind to come from and
        // appears in place; the others are put one slot back and walk forward, so with 20 slots
        // the one at index 3 starts from slot 4.
        if (i + 1 == slots) {
            t.SetPositionAndRotation(here->transform().position(), here->transform().rotation());
            man->gameObject().SetActive(true);
            man->PlayState(man->idleAnimStateHash);
        } else {
            const engine::GameObject* behind = WaitingList[i + 1].Get();
            man->PlayState(man->runAnimStateHash);
            const engine::Transform& from = behind ? behind->transform() : here->transform();
            t.SetPositionAndRotation(from.position(), from.rotation());
            man->gameObject().SetActive(true);
            engine::Vector3 ahead = here->transform().position() - t.position();
            ahead.y = 0.0f;
            // When the slot behind is missing, start and target coincide and there is no direction
            // to look in.
            if (ahead.sqrMagnitude() > 1e-8f) t.SetRotation(engine::Quaternion::LookRotation(ahead));
            engine::Ref<PuzzleMan> walker(man);
            engine::Tweens::Move(t, here->transform().position(), kStepSeconds).OnComplete([walker] {
                if (walker) walker->PlayState(walker->idleAnimStateHash);
            });
        }
        man->UseEmoji(false, 15);
    }
}

bool LineManager::Takes(const PuzzleCar& car) const {
    const PuzzleMan* front = FirstPeople();
    return front && car.carFeatures.colorType == front->puzzleColorType && car.HasFreeSeat();
}

void LineManager::GivePeople(PuzzleCar& t) {
    PuzzleMan* front = FirstPeople();
    if (!front || t.carFeatures.colorType != front->puzzleColorType) return;
    PuzzleCar::Seat* seat = t.FirstFreeSeat();
    if (!seat) return;
    // Taken before the walk starts, so the next boarding 0.2 s later picks another seat and IsFull
    // already counts this one.
    seat->isFull = true;
    engine::Transform* seatTransform = seat->SeatTransform.Get();
    const bool isLast = seat->isLastSeat;
    leftPeople.erase(std::find_if(leftPeople.begin(), leftPeople.end(), [front](const auto& m) { return m.Get() == front; }));
    front->RunWay(t, seatTransform ? *seatTransform : t.transform(), isLast);
    walkingPeople.erase(std::remove_if(walkingPeople.begin(), walkingPeople.end(),
                                       [](const engine::Ref<PuzzleMan>& m) { return !m || !m->IsWalking(); }),
                        walkingPeople.end());
    walkingPeople.emplace_back(front);
    --currentPassenger;
    ShowCount();
    Spawn(1);
    // Spawn returns without moving the line when MenColors is empty, so the last passengers are
    // moved up here.
    MoveOnTheLine();
    engine::Ref<LineManager> self(this);
    engine::Ref<PuzzleCar> car(&t);
    StartCoroutine(After(kNextBoardingDelay, [self, car] {
        if (self && car) self->CheckLastMan(*car);
    }));
}

void LineManager::CheckLastMan(PuzzleCar& Car) {
    CheckGame();
    if (Takes(Car)) {
        GivePeople(Car);
        return;
    }
    ParkAreaManager* bays = parkAreaManager.Get();
    if (!bays) return;
    for (size_t i = 0; i < bays->parkAreas.size(); ++i) {
        PuzzleCar* parked = bays->parkAreas[i].Car.Get();
        // Takes is asked anew for each bay because a boarding changes the front. With Red, Blue
        // waiting and a red car before a blue one, both board in this pass; with the blue car
        // first, Blue waits for the CheckLastMan scheduled by Red's boarding.
        if (parked && Takes(*parked)) GivePeople(*parked);
    }
}

void LineManager::CheckGame() {
    BusEscapeManager* manager = BusEscapeManager::instance();
    if (leftPeople.empty()) {
        // Several boarding chains can get here; isWin lets only the first report the win, until
        // Reset.
        if (!isWin) {
            isWin = true;
            if (manager) manager->ScheduleResult(true);
        }
        // With nobody left there is no front passenger to test the bays against.
        return;
    }
    if (isWin) return;
    const PuzzleMan* front = FirstPeople();
    if (!front) return;
    ParkAreaManager* bays = parkAreaManager.Get();
    if (!bays) return;
    // A loss needs every bay to hold a car that still has a free seat but not the front
    // passenger's colour; a single bay that is not full yet is enough to go on.
    for (ParkArea& bay : bays->parkAreas) {
        PuzzleCar* parked = bay.Car.Get();
        if (!bay.isFull || !parked) return;
        // A full car still in its bay will leave and free it.
        if (parked->IsFull()) return;
        if (parked->carFeatures.colorType == front->puzzleColorType) return;
    }
    if (manager) manager->ScheduleResult(false);
}

void LineManager::Reset() {
    // Stops the pending first spawn and boarding steps before the lists they work on are cleared.
    StopAllCoroutines();
    isWin = false;
    currentPassenger = 0;
    MenColors.clear();
    BusEscapeManPool* pool = BusEscapeManPool::instance();
    for (const auto& man : leftPeople)
        if (PuzzleMan* m = man.Get(); m && pool) pool->ResendObjectToPool(*m);
    leftPeople.clear();
    // A seated one goes back with its car; one still walking belongs to no car yet.
    for (const auto& man : walkingPeople)
        if (PuzzleMan* m = man.Get(); m && m->IsWalking() && pool) pool->ResendObjectToPool(*m);
    walkingPeople.clear();
}

}  // namespace BusEscape
