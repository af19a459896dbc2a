/*
 * Copies a level's record field by field into the bot, so later changes to the bot's values leave
 * the record alone, or sets its movement targets to its present place.
 */
#include "minigames/chase/rescue/BotProfile.h"

#include "engine/objects/Transform.h"

namespace Rescue {

void BotProfile::SetBotProfile(const BotProfileScriptable& newProfile) {
    isIdleWaiting = newProfile.isIdleWaiting;
    BotData = newProfile.BotData;
    weaponData = newProfile.weaponData;
    armorType = newProfile.armorType;
    startState = newProfile.startState;
    startingPosition = newProfile.startingPosition;
    startRotation = newProfile.startingRotation;
    toRunPosition = newProfile.toRunPosition;
    patrolPoint1 = newProfile.patrolPoint1;
    patrolPoint2 = newProfile.patrolPoint2;
}

void BotProfile::SetAllPositions() {
    // World space, as BotCombat measures its run from the root's world position.
    const engine::Vector3 here = transform().position();
    toRunPosition = here;
    patrolPoint1 = here;
    patrolPoint2 = here;
}

}  // namespace Rescue
