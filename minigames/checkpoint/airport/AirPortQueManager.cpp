/*
 * Keeps the passengers in order and gives each a place number that counts down to 0. SetQueue puts
 * them on their places at once, and each MoveCharacters call then walks them one place on and
 * drops whoever stood at 0. After the settle time CharsMoved hands the new front passenger to the
 * manager, whose decision handling calls MoveCharacters again.
 */
#include "minigames/checkpoint/airport/AirPortQueManager.h"

#include "core/timers/MHelper.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "minigames/checkpoint/airport/AirPortCharacter.h"
#include "minigames/checkpoint/airport/AirPortManager.h"

namespace AirPort {

void AirPortQueManager::SetQueue(const std::vector<engine::Ref<AirPortCharacter>>& chars) {
    temporaryCharArray = chars;
    for (size_t i = 0; i < chars.size(); ++i) {
        AirPortCharacter* character = chars[i].Get();
        if (!character) continue;
        character->gameObject().SetActive(true);
        // Places start at 1 so that the test spot stays free until the first move; three
        // passengers therefore need four entries in queuePositions.
        character->SetQueuePosition(static_cast<int32_t>(i + 1));
        SetCharPosition(character->transform(), static_cast<int32_t>(i + 1));
    }
}

void AirPortQueManager::MoveCharacters() {
    // A lone passenger has nobody behind to bring forward, so no further test is scheduled.
    if (temporaryCharArray.size() <= 1) return;
    engine::Ref<AirPortCharacter> leaving;
    float delay = 0.0f;
    for (auto& ref : temporaryCharArray) {
        AirPortCharacter* character = ref.Get();
        if (!character) continue;
        // Nobody stands at 0 on the first call, so nobody leaves: places 1, 2, 3 become 0, 1, 2.
        // On the second call the passenger at 0 leaves and the others become 0 and 1.
        if (character->GetQueuePosition() == 0) {
            leaving = ref;
            continue;
        }
        MoveCharacterToPosition(*character, character->GetQueuePosition() - 1, delay);
        delay += kWalkStagger;
    }
    if (leaving)
        std::erase_if(temporaryCharArray, [&](const engine::Ref<AirPortCharacter>& c) { return c == leaving; });
    if (gameObject().activeInHierarchy()) {
        engine::Ref<AirPortQueManager> self(this);
        StartCoroutine(MHelper::DelayedAction(kSettleTime, [self] {
            if (self) self->CharsMoved();
        }));
    }
}

void AirPortQueManager::MoveCharacterToPosition(AirPortCharacter& character, int32_t toPoint, float delayTime) {
    // The number is updated before the place is checked, so a missing place does not stop the
    // count.
    character.SetQueuePosition(toPoint);
    if (toPoint < 0 || toPoint >= static_cast<int32_t>(queuePositions.size()) || !queuePositions[static_cast<size_t>(toPoint)]) {
        engine::Debug::LogError("[AirPort] no queue place " + std::to_string(toPoint), this);
        return;
    }
    character.PlayAnim("Walk");
    engine::Ref<AirPortCharacter> who(&character);
    engine::Tweens::Move(character.transform(), queuePositions[static_cast<size_t>(toPoint)]->position(), kWalkTime)
        .SetDelay(delayTime)
        .OnComplete([who] {
            if (who) who->PlayAnim("Idle");
        });
}

// The leaving passenger is already erased, so the front entry is the one now at the test spot.
void AirPortQueManager::CharsMoved() {
    if (temporaryCharArray.empty() || !temporaryCharArray.front() || !_manager) return;
    _manager->OpenDizzyMeter(*temporaryCharArray.front());
}

// Also sets the rotation, which the walking tween leaves alone.
void AirPortQueManager::SetCharPosition(engine::Transform& character, int32_t charQueuePosition) {
    if (charQueuePosition < 0 || charQueuePosition >= static_cast<int32_t>(queuePositions.size()) ||
        !queuePositions[static_cast<size_t>(charQueuePosition)]) {
        engine::Debug::LogError("[AirPort] no queue place " + std::to_string(charQueuePosition), this);
        return;
    }
    const engine::Transform& place = *queuePositions[static_cast<size_t>(charQueuePosition)];
    character.SetPositionAndRotation(place.position(), place.rotation());
}

}  // namespace AirPort
