#pragma once
// Process-wide state in tests is reset in one place: engine::testing::ResetProcessState, which the
// test world runs when it starts and when it ends (the list is tests/support/ProcessReset.cpp).
// The functions here are parts of that list, for a fixture that must drop one service's state
// between its own cases while it keeps the rest of what it set up; each is also run by the full reset.
namespace zelta::testsupport {

// Drops the values read from the save (DataModel and the feature data models, the remembered
// defaults, the settings files), so the next reads go to the store again, as a restarted game's do.
void ForgetSavedState();

// Drops the settings files read so far (content/Settings), for a test that points the content
// folder elsewhere.
void ForgetContentSettings();

// Drops the texts loaded (Localizator), so the next start loads them again.
void ForgetTexts();

// Drops the event bus's subscribers and its messages waiting for one.
void ForgetBus();

// Drops the server clock's sync, back to the device's clock.
void ForgetServerClock();

// Drops the level manager's state (its instance and the level scene it loaded), for a fixture that
// boots the main scene again within one case.
void ForgetLevels();

// Drops the ad facade (its back-end, pacing and callbacks), for a case that starts the ads afresh.
void ForgetAds();

// Drops the analytics facade's state (its start, the stored ad contexts), for a case that starts it afresh.
void ForgetAnalytics();

// Drops what the developer panels' password gate holds in memory (a restart then reads the save again).
void ForgetDeveloperGate();

}  // namespace zelta::testsupport
