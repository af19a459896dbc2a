#pragma once
// Applies the layout of a tree of UI elements: first every enabled content-size fitter, children
// before parents, then every enabled layout group, parents before children. Also answers the sizes
// an element asks of a layout (the largest its enabled layout components give; 0 when none).
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);

    static float GetMinSize(RectTransform& element, int axis);
    static float GetPreferredSize(RectTransform& element, int axis);
    static float GetFlexibleSize(RectTransform& element, int axis);
};

}  // namespace engine
