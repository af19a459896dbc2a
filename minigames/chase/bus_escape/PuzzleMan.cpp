/*
 * Carries a passenger into a car through a chain of tweens (run, shrink, grow), each started when
 * the one before completes. Between shrinking and growing he joins the car's MenList and takes the
 * seat. When the last passenger has grown back and the car is full, the board's AutoRoadController
 * sends it off.
 */
#include "minigames/chase/bus_escape/PuzzleMan.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/bus_escape/AutoRoadController.h"
#include "minigames/chase/bus_escape/BusEscapeDelay.h"
#include "minigames/chase/bus_escape/BusEscapeManager.h"
#include "minigames/chase/bus_escape/PuzzleCar.h"
#include "minigames/chase/bus_escape/PuzzleLevel.h"

namespace BusEscape {

void PuzzleMan::PlayState(int hash) {
    if (engine::Animator* a = animator.Get(); a && a->runtimeAnimatorController()) a->Play(hash);
}

void PuzzleMan::RunWay(PuzzleCar& car, engine::Transform& seatTransform, bool isLast) {
    engine::Transform& t = transform();
    // A tween still running on this transform would compete with the run for its position.
    engine::Tweens::Kill(t);
    walking_ = true;
    PlayState(runAnimStateHash);
    engine::Vector3 toCar = car.transform().position() - t.position();
    // Height is dropped so that he stays upright while turning; a vector of almost no length gives
    // no direction, so the old rotation stays.
    toCar.y = 0.0f;
    if (toCar.sqrMagnitude() > 1e-8f) t.SetRotation(engine::Quaternion::LookRotation(toCar));
    // Passenger, car or seat may be destroyed while the tweens run, so the callbacks hold Refs.
    // Without passenger or car the chain stops; without the seat the car's own pose is used.
    engine::Ref<PuzzleMan> self(this);
    engine::Ref<PuzzleCar> into(&car);
    engine::Ref<engine::Transform> seat(&seatTransform);
    engine::Tweens::Move(t, car.transform().position(), kRunSeconds).OnComplete([self, into, seat, isLast] {
        if (!self || !into) return;
        ZeltaSDK::Helper::Vibrate(VibrationType::Light);
        if (auto* sounds = ZeltaSDK::SoundManager::instance()) sounds->Play(ZeltaSDK::WhichSound::BusEscapePop);
        engine::Tweens::Scale(self->transform(), 0.1f, kShrinkSeconds).OnComplete([self, into, seat, isLast] {
            if (!self || !into) return;
            self->PlayState(self->sittingAnimStateHash);
            // The walk ends in the same step that adds him to the car's list, so he does not drop
            // out of both counts.
            self->walking_ = false;
            into->carFeatures.MenList.push_back(self);
            engine::Transform& me = self->transform();
            me.SetParent(&into->transform(), true);
            const engine::Transform& at = seat ? *seat : into->transform();
            me.SetPositionAndRotation(at.position(), at.rotation());
            engine::Tweens::Scale(me, 1.0f, kGrowSeconds).OnComplete([self, into, isLast] {
                if (!self || !into) return;
                self->UseEmoji(true, 5);
                if (into->IsFull() && isLast) {
                    const BusEscapeManager* manager = BusEscapeManager::instance();
                    PuzzleLevel* board = manager ? manager->CurrentLevel() : nullptr;
                    if (AutoRoadController* road = board ? board->GetAutoRoadController() : nullptr)
                        road->LeaveCarAtTheParkArea(*into);
                }
            });
        });
    });
}

void PuzzleMan::UseEmoji(bool isHappy, int Ratio) {
    StopEmoji();
    // Only a draw of 0 shows a face, so a larger Ratio makes faces rarer. Raising Ratio to at
    // least 1 keeps 0 or a negative value from giving an empty or reversed range.
    if (engine::Random::Range(0, std::max(Ratio, 1)) != 0) return;
    if (engine::GameObject* face = EmojiArray[isHappy ? 0 : 1].Get()) face->SetActive(true);
    if (gameObject().activeInHierarchy()) {
        engine::Ref<PuzzleMan> self(this);
        StartCoroutine(After(kFaceSeconds, [self] {
            if (self) self->StopEmoji();
        }));
    }
}

void PuzzleMan::StopEmoji() {
    for (const auto& face : EmojiArray)
        if (engine::GameObject* f = face.Get()) f->SetActive(false);
}

}  // namespace BusEscape
