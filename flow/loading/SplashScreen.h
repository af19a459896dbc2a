#pragma once
// The splash of the main scene. Once the remote values are applied it decides the first screen: the
// main page for a returning player, the first level straight away for a player who chose a
// character but has not won a level yet, the character selection for a new player.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace ZeltaSDK::UI {
class CharacterSelection;
}  // namespace ZeltaSDK::UI
class LevelManager;

class SplashScreen : public engine::Behaviour {
public:
    static constexpr const char* kFirstLoadRewarded = "FirstLoadRewarded";

    // Editor-set.
    engine::Ref<engine::GameObject> homeLayout;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<ZeltaSDK::UI::CharacterSelection> selection;
    bool firstOpen = false;  // when set, the splash decides nothing

    // The splash decision; run once, by the last step of the remote-configuration application.
    void OnAnimationComplete();
};
