#pragma once
// A surface the UI is drawn on. Only screen-space overlay canvases exist here: a root canvas covers
// the screen, its root element sized to the screen divided by the scale factor and scaled back up,
// so every element's world position is in screen pixels. Canvases of a higher sorting order are on
// top; of equal order, the one created later. A nested canvas shares its root's order unless it
// overrides sorting.
//
// Once a frame, after LateUpdate, every enabled root canvas that changed since its last layout is
// fitted to the screen and its layout groups and fitters are applied (LayoutTracker says when);
// ForceUpdateCanvases does it for every root canvas at once.
#include <vector>

#include "engine/objects/Behaviour.h"

namespace engine {

class GameObject;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay };

class Runtime;

class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting = false;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int value);
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value);

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // The order the canvas is drawn at: its own when it is a root or overrides sorting, else its root's.
    int renderOrder();
    RectTransform* rectTransform() const;

    // The nearest enabled canvas at or above the object, or null.
    static Canvas* Enclosing(const GameObject& object);
    // Enabled root canvases on active objects, bottom first (the order they are drawn in).
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // Fits every root canvas to the screen and applies its layouts now.
    static void ForceUpdateCanvases();

    void OnEnable() override;

    // Fits this root canvas to the screen at its scale factor.
    void FitToScreen();

private:
    friend class LayoutTracker;

    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    // Kept by the layout tracker.
    const Runtime* runtime_ = nullptr;
    const GameObject* canvasObject_ = nullptr;
    bool layoutDirty_ = true;
    int layoutWidth_ = -1;  // the screen at the last layout
    int layoutHeight_ = -1;
};

}  // namespace engine
