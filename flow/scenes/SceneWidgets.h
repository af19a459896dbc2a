#pragma once
// The small UI pieces the main scene's builders share: a label, a picture, a plain button with a
// label child, a text that shows one text id, an animator on a controller from content.
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class UIText;
}  // namespace engine

namespace MainSceneNew::Widgets {

// A text element that lets taps through.
engine::UIText& AddText(engine::GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at);
// A picture that lets taps through.
engine::Image& AddImage(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                        engine::Vector2 size, engine::Vector2 at);
// A button picture with a stretched "Label" text child.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at);
engine::UIText& LabelOf(engine::Button& button);
// The text shows text `id` and follows the language.
void ShowTextId(engine::UIText& text, int32_t id, const std::string& fallback);
// An animator on content/Animators/<file>; without a loadable controller it has none (logged by the loader).
engine::Animator& AddAnimator(engine::GameObject& go, const char* controllerFile);

}  // namespace MainSceneNew::Widgets
