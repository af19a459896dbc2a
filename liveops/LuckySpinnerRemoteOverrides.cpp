/*
 * Puts the static overrides back to unset, so that values from one test do not reach the next.
 */
#include "liveops/LuckySpinnerRemoteOverrides.h"

void LuckySpinnerRemoteOverrides::ResetForTests() {
    CooldownHours.reset();
    ShowNextOnCooldown.reset();
    TableJson.clear();
}
