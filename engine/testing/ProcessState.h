#pragma once
// The one reset point for process-wide state in tests: registries, caches, the event bus and the
// services' state kept beside the SDK stand-ins. The engine resets its own; the layers above install theirs once (tests/support does,
// for the libraries a test program links), so no test lists reset hooks of its own. World calls it
// when it starts and before it shuts the engine down; a test that plays a restart of the game calls it
// between the two runs.
namespace engine::testing {

// Adds a reset of a higher layer's state; installing the same function again does nothing.
void InstallProcessReset(void (*reset)());

// Runs every installed reset (the highest layer's first), then the engine's own.
void ResetProcessState();

}  // namespace engine::testing
