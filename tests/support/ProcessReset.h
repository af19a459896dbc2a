#pragma once
// Process-wide state in tests is reset in one place: engine::testing::ResetProcessState, which the
// test world runs when it starts and when it ends (the list is tests/support/ProcessReset.cpp).
// A test that plays the next run of the game on the same save forgets what this run read of it.
namespace zelta::testsupport {

// Drops the values read from the save (DataModel and the feature data models, the remembered
// defaults, the settings files), so the next reads go to the store again, as a restarted game's do.
void ForgetSavedState();

}  // namespace zelta::testsupport
