#pragma once
// The small pieces the scene builders share: a placed child, a panel, a label, a picture, a plain
// button with a label child, a captioned button, a text that shows one text id, an animator on a
// controller from content.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class UIText;
}  // namespace engine

namespace MainSceneNew::Widgets {

// A Ref that names its type from the target, for the many fields a builder wires.
template <class T>
engine::Ref<T> RefOf(T& value) {
    return engine::Ref<T>(&value);
}

// A child placed at `local` in its parent's space.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name,
                          engine::Vector3 local = engine::Vector3::zero);
// The UI rect of a UI element, or null for one that has none.
engine::RectTransform* RectOf(engine::GameObject& go);
// A plain UI element, inactive unless `active`: most panels wait for a script to show them.
engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at,
                          bool active = false);

// A text element that lets taps through.
engine::UIText& AddText(engine::GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at);
// A picture that lets taps through.
engine::Image& AddImage(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                        engine::Vector2 size, engine::Vector2 at);
// A button picture with a stretched "Label" text child.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at);
engine::UIText& LabelOf(engine::Button& button);
// A button whose label shows text `id`.
engine::Button& TextButton(engine::GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at,
                           int32_t id, const std::string& fallback);
// The text shows text `id` and follows the language.
void ShowTextId(engine::UIText& text, int32_t id, const std::string& fallback);
// An animator on content/Animators/<file>; without a loadable controller it has none (logged by the loader).
engine::Animator& AddAnimator(engine::GameObject& go, const char* controllerFile);

}  // namespace MainSceneNew::Widgets
