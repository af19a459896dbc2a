/*
 * Binds one poster's parts by their fixed child positions under a slot object, then fills in the
 * person's details and switches the parts that show its state. FromSlot walks the hierarchy and
 * keeps references; the setters work through those references. A part that was not found is
 * skipped, so an incomplete slot still gives a usable poster.
 */
#include "progression/WantedUIElems.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

namespace {

// A null parent or an index past the last child gives null, so lookups can be nested without
// checks between the levels.
engine::GameObject* ChildAt(engine::GameObject* parent, size_t index) {
    if (!parent || index >= parent->transform().childCount()) return nullptr;
    return &parent->transform().GetChild(index)->gameObject();
}

template <class T>
engine::Ref<T> ComponentAt(engine::GameObject* go) {
    return go ? engine::Ref<T>(go->GetComponent<T>()) : engine::Ref<T>();
}

void Show(const engine::Ref<engine::GameObject>& go, bool active) {
    if (auto* o = go.Get()) o->SetActive(active);
}

}  // namespace

WantedUIElems WantedUIElems::FromSlot(engine::GameObject& slot) {
    WantedUIElems elems;
    elems.holderItem = slot;
    // The order of the children is the contract: 0 holds the backgrounds, 1 the person, 2 the
    // reward, 3 the captured mark. Reordering them in the scene binds the wrong parts without an
    // error.
    engine::GameObject* backs = ChildAt(&slot, 0);
    elems.holderWantedBG = ChildAt(backs, 0);
    elems.holderCapturedBG = ChildAt(backs, 1);
    elems.wantedTextMP = ComponentAt<engine::UIText>(ChildAt(backs, 2));
    engine::GameObject* person = ChildAt(&slot, 1);
    elems.charImageHolder = ComponentAt<engine::Image>(ChildAt(ChildAt(person, 0), 0));
    elems.charNameTextMP = ComponentAt<engine::UIText>(ChildAt(person, 1));
    engine::GameObject* reward = ChildAt(&slot, 2);
    elems.rewardTextMP = ComponentAt<engine::UIText>(ChildAt(reward, 0));
    elems.cashRewardTextMP = ComponentAt<engine::UIText>(ChildAt(reward, 1));
    engine::GameObject* captured = ChildAt(&slot, 3);
    elems.capturedObjectTextHolder = captured;
    elems.claimReferance = ChildAt(captured, 1);
    return elems;
}

void WantedUIElems::CacheDATA(const std::string& sprite, const std::string& name, int32_t money, int32_t) {
    if (auto* text = charNameTextMP.Get()) text->SetText(name);
    // Plain digits with no grouping or currency sign: 1500 shows as "1500".
    if (auto* text = cashRewardTextMP.Get()) text->SetText(std::to_string(money));
    if (auto* image = charImageHolder.Get()) image->sprite = sprite;
}

void WantedUIElems::SetCaptured(bool captured) {
    Show(capturedObjectTextHolder, captured);
    Show(holderCapturedBG, captured);
    Show(holderWantedBG, !captured);
}

void WantedUIElems::SetClaimed(bool claimed) { Show(claimReferance, !claimed); }

// Looked up again on each call, two levels down through first children.
engine::Ref<engine::UIText> WantedUIElems::CapturedCaption() const {
    return ComponentAt<engine::UIText>(ChildAt(ChildAt(capturedObjectTextHolder.Get(), 0), 0));
}

engine::Ref<engine::UIText> WantedUIElems::ClaimLabel() const {
    return ComponentAt<engine::UIText>(ChildAt(ChildAt(claimReferance.Get(), 0), 0));
}
