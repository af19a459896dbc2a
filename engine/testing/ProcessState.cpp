/*
 * Clears process-wide state between tests by running the installed reset functions in the order
 * they were installed, then the engine's own.
 */
#include "engine/testing/ProcessState.h"

#include <algorithm>
#include <vector>

#include "engine/device/Clipboard.h"
#include "engine/log/Expect.h"
#include "engine/objects/ObjectMessages.h"

namespace engine::testing {

namespace {
std::vector<void (*)()>& Installed() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

void InstallProcessReset(void (*reset)()) {
    auto& resets = Installed();
    // Compared by function address, so repeated set-up code doesn't make a reset run twice.
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void ResetProcessState() {
    for (auto reset : Installed()) reset();
    ObjectMessages::ResetForTests();
    Clipboard::ResetForTests();
    ResetExpectSites();
}

}  // namespace engine::testing
