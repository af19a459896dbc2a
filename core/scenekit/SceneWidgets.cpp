/*
 * Builds small pieces of a scene in code and returns them for the caller to wire further. UI
 * pieces start from a UIBuilder element with a size and place, then get their components; the
 * larger helpers build on the smaller, as TextButton does with AddButton, LabelOf and ShowTextId.
 * Nothing is remembered between calls.
 */
#include "core/scenekit/SceneWidgets.h"

#include "core/localization/LocalizedText.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/ContentPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"

namespace MainSceneNew::Widgets {

using engine::GameObject;
using engine::UIBuilder;

GameObject& Child(GameObject& parent, const std::string& name, engine::Vector3 local) {
    GameObject& go = parent.CreateChild(name);
    go.transform().SetLocalPosition(local);
    return go;
}

// The pointer form of dynamic_cast gives null for a plain transform, so callers must test the
// result.
engine::RectTransform* RectOf(GameObject& go) { return dynamic_cast<engine::RectTransform*>(&go.transform()); }

GameObject& Panel(GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at, bool active) {
    GameObject& panel = UIBuilder::CreateElement(parent, name, size, at);
    panel.SetActive(active);
    return panel;
}

engine::UIText& AddText(GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at) {
    auto& text = UIBuilder::CreateElement(parent, name, size, at).AddComponent<engine::UIText>();
    text.raycastTarget = false;
    return text;
}

engine::Image& AddImage(GameObject& parent, const std::string& name, const std::string& sprite, engine::Vector2 size,
                        engine::Vector2 at) {
    auto& image = UIBuilder::CreateElement(parent, name, size, at).AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}

engine::Button& AddButton(GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at) {
    GameObject& go = UIBuilder::CreateElement(parent, name, size, at);
    go.AddComponent<engine::Image>().sprite = "button";
    // The label lies over the whole button, so it is taken out of raycasts to keep it from
    // catching taps meant for the button.
    UIBuilder::CreateStretched(go, "Label").AddComponent<engine::UIText>().raycastTarget = false;
    return go.AddComponent<engine::Button>();
}

// The result of the search is dereferenced untested, so the button must have a text at or below
// it, as those from AddButton do.
engine::UIText& LabelOf(engine::Button& button) { return *button.gameObject().GetComponentInChildren<engine::UIText>(true); }

engine::Button& TextButton(GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at, int32_t id,
                           const std::string& fallback) {
    engine::Button& button = AddButton(parent, name, size, at);
    ShowTextId(LabelOf(button), id, fallback);
    return button;
}

// Adds a new LocalizedText on each call, so call it once per text. The target and fallback are in
// place before the id is set.
void ShowTextId(engine::UIText& text, int32_t id, const std::string& fallback) {
    auto& localized = text.gameObject().AddComponent<LocalizedText>();
    localized.tmpTarget = text;
    localized.fallback = fallback;
    localized.id = id;
}

engine::Animator& AddAnimator(GameObject& go, const char* controllerFile) {
    auto& animator = go.AddComponent<engine::Animator>();
    // When loading fails the animator is still added and returned, just without a controller, so
    // callers get a valid reference either way.
    if (auto controller = engine::AnimatorController::LoadFile((engine::ContentRoot() / "Animators" / controllerFile).string()))
        animator.SetRuntimeAnimatorController(controller);
    return animator;
}

}  // namespace MainSceneNew::Widgets
