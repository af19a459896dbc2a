#pragma once
// The console's picture of the UI, as a player's eyes see it: the canvases from the top one down
// (within a canvas, its panels from the top one down), each control with every text it shows, its
// state (a switch on or off, a selected element, a drop-down's options with the chosen one, a
// slider's value, the multiplier needle's zone) and whether a tap at its centre would reach it.
// Inactive, empty and invisible parts are left out; everything under an opaque full-screen picture is
// summarised in one line per canvas. The full listing (every panel, also empty and covered ones)
// is kept for `screen all`. Last, the running level's status line when the level gives one.
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace zelta::host {

class ConsoleScreen {
public:
    struct Style {
        bool all = false;     // every active panel and canvas, covered or empty
        bool colour = false;  // rich-text colours for a terminal
    };

    static void Print(std::ostream& out, const Style& style);

    // An active element under an active canvas: the one with this path, else the first (top canvas
    // first, then hierarchy order) whose text reads `pathOrText`. Null when nothing matches.
    static engine::GameObject* FindElement(std::string_view pathOrText);
    // The element's centre in screen pixels.
    static void CentreOf(engine::GameObject& element, float& x, float& y);
    // "reachable", "not interactable", "covered by PATH", or "unreachable" (nothing there takes a tap).
    static std::string Reach(engine::GameObject& element);
    // What a finger at the element's centre reaches, said in a line for the console, or empty when it
    // reaches the element itself.
    static std::string TapReport(engine::GameObject& element);
};

}  // namespace zelta::host
