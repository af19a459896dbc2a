/*
 * Hides the dot once the button is clicked. The click sets a static flag shared by all badges, and
 * a badge reads that flag in Refresh, which runs when it is enabled and after its own click.
 */
#include "liveops/AdLadderNotificationBadge.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"

void AdLadderNotificationBadge::Awake() {
    if (!button) button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (engine::Button* b = button.Get()) {
        engine::Ref<AdLadderNotificationBadge> self(this);
        _clickListener = b->onClick.AddListener([self] {
            if (self) self->Dismiss();
        });
    }
}

void AdLadderNotificationBadge::OnDestroy() {
    if (engine::Button* b = button.Get()) b->onClick.RemoveListener(_clickListener);
}

void AdLadderNotificationBadge::Refresh() {
    if (engine::GameObject* dot = badge.Get()) dot->SetActive(!_dismissedThisSession);
}

void AdLadderNotificationBadge::Dismiss() {
    if (!_dismissedThisSession) _dismissedThisSession = true;
    Refresh();
}
