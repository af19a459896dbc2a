#pragma once
// The console's picture of the UI: the active canvases from the top one down, with their panels,
// texts, images (sprite names), and the controls with their paths and whether a tap at their centre
// would reach them. Elements under a fully transparent canvas group are not seen and not listed. Last,
// the running level's status line when the level gives one.
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace zelta::host {

class ConsoleScreen {
public:
    static void Print(std::ostream& out);

    // An active element under an active canvas: the one with this path, else the first (top canvas
    // first, then hierarchy order) whose text reads `pathOrText`. Null when nothing matches.
    static engine::GameObject* FindElement(std::string_view pathOrText);
    // The element's centre in screen pixels.
    static void CentreOf(engine::GameObject& element, float& x, float& y);
    // "reachable", "not interactable", "covered by PATH", or "unreachable" (nothing there takes a tap).
    static std::string Reach(engine::GameObject& element);
};

}  // namespace zelta::host
