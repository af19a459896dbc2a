#pragma once
// Builds UI objects for scene builders and tests: canvases and elements with a rect transform.
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;
class Scene;

class UIBuilder {
public:
    // A root object on layer UI with a rect transform, a canvas of that sorting order and the scaler
    // (reference 1080 x 1920, match 0.5). In `scene`, or the scene being built / the active scene.
    static Canvas& CreateCanvas(std::string name, int sortingOrder = 0, Scene* scene = nullptr);
    // A child on layer UI with a rect transform, centred on its anchors at `position` with `size`.
    static GameObject& CreateElement(GameObject& parent, std::string name, Vector2 size = {100.0f, 100.0f},
                                     Vector2 position = {0.0f, 0.0f});
    // A child stretched over the whole of its parent.
    static GameObject& CreateStretched(GameObject& parent, std::string name);
    static RectTransform& Rect(GameObject& element);
};

}  // namespace engine
