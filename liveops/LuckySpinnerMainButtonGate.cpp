/*
 * Switches a button between its unlocked and locked looks by comparing the current level with a
 * threshold. Update polls both numbers and calls Refresh only when one differs from the cached
 * pair; Refresh renews the cache and applies opposite visibility to the two looks. A look on the
 * gate's own object is hidden through a canvas group, because deactivating that object would also
 * stop the polling that has to bring it back.
 */
#include "liveops/LuckySpinnerMainButtonGate.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

namespace {

// Gives an empty Ref for a look on another object, which makes ApplyVisibility toggle its active
// state instead.
engine::Ref<engine::CanvasGroup> GroupOnSelf(engine::GameObject* target, engine::GameObject& self) {
    if (target != &self) return {};
    engine::CanvasGroup* group = self.GetComponent<engine::CanvasGroup>();
    if (!group) group = &self.AddComponent<engine::CanvasGroup>();
    return engine::Ref<engine::CanvasGroup>(group);
}

}  // namespace

void LuckySpinnerMainButtonGate::ResolveGroups() {
    // Runs once: a look assigned after this point gets no group of its own.
    if (_resolved) return;
    _resolved = true;
    _contentGroup = GroupOnSelf(content.Get(), gameObject());
    _lockGroup = GroupOnSelf(lockOverlay.Get(), gameObject());
}

void LuckySpinnerMainButtonGate::Awake() { ResolveGroups(); }

void LuckySpinnerMainButtonGate::OnEnable() { Refresh(); }

void LuckySpinnerMainButtonGate::Update() {
    if (DataModel::CurrentLevel().Value() != _lastLevel || DataModel::LuckySpinnerShowLevelIndex().Value() != _lastThreshold)
        Refresh();
}

void LuckySpinnerMainButtonGate::ApplyVisibility(engine::GameObject* target, engine::CanvasGroup* group, bool visible) {
    if (!target) return;
    if (group) {
        group->alpha = visible ? 1.0f : 0.0f;
        // Alpha alone would leave an invisible button that still catches taps.
        group->blocksRaycasts = visible;
        group->interactable = visible;
        if (!target->activeSelf()) target->SetActive(true);
        return;
    }
    if (target->activeSelf() != visible) target->SetActive(visible);
}

void LuckySpinnerMainButtonGate::Refresh() {
    // Refresh may be called before Awake has run, so the groups are resolved here as well.
    ResolveGroups();
    _lastLevel = DataModel::CurrentLevel().Value();
    _lastThreshold = DataModel::LuckySpinnerShowLevelIndex().Value();
    // The threshold itself counts as unlocked: with a threshold of 5, level 4 is locked and level
    // 5 is not.
    const bool unlocked = _lastLevel >= _lastThreshold;
    if (debugLog)
        engine::Debug::Log(fmt::format("[LuckySpinnerButtonGate] curLevel={} threshold={} unlocked={}", _lastLevel, _lastThreshold,
                                       unlocked ? "True" : "False"));
    ApplyVisibility(content.Get(), _contentGroup.Get(), unlocked);
    ApplyVisibility(lockOverlay.Get(), _lockGroup.Get(), !unlocked);
}
