#pragma once
// The dot on the main menu's ad-ladder button: shown until the button is first tapped in a run of
// the game, then hidden on every badge until the next run.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class AdLadderNotificationBadge : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> badge;
    engine::Ref<engine::Button> button;  // the object's own button when not set

    void Refresh();
    void Dismiss();
    // As at the start of a run: the badges show again.
    static void ResetSessionState() { _dismissedThisSession = false; }
    static bool DismissedThisSession() { return _dismissedThisSession; }

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;

private:
    static inline bool _dismissedThisSession = false;
    engine::Event<>::ListenerId _clickListener = 0;
};
