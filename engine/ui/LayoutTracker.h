#pragma once
// Which canvases the frame's layout stage lays out. A root canvas is laid out again only when
// something its layout reads changed since its last layout: a rect transform's settings, a position
// or root scale written from outside the layout, an activation, a parent, a sibling order, a
// component added, enabled, disabled or destroyed, the settings of its layout groups, fitters,
// layout elements and scaler (compared once a frame), its scale factor or the screen size. A layout
// that itself still changed a setting is run again the next frame, so the result is the one a
// layout of every canvas in every frame would give. Forced layouts (ForceUpdateCanvases,
// ForceRebuildLayoutImmediate) run at once as before.
//
// A check for development: with the environment variable ZELTA_LAYOUT_CHECK set (or
// SetCheckEachFrame), every layout stage is compared with a full layout from the same state, and
// each difference is logged as an error.
#include <cstddef>
#include <cstring>
#include <vector>

namespace engine {

class Canvas;
class Component;
class GameObject;
class RectTransform;
class Transform;

class LayoutTracker {
public:
    // The public settings of a layout component, as bytes compared with the last look.
    struct Inputs {
        unsigned char bytes[64];
        size_t size = 0;
        template <class T>
        void Add(const T& value) {
            static_assert(sizeof(T) <= sizeof bytes);
            if (size + sizeof(T) > sizeof bytes) return;
            std::memcpy(bytes + size, &value, sizeof(T));
            size += sizeof(T);
        }
    };
    using Capture = void (*)(const Component& component, Inputs& inputs);

    // Layout groups, fitters, layout elements and scalers watch themselves from construction on.
    static void Watch(Component& component, Capture capture);
    static void Unwatch(Component& component);
    static void AddCanvas(Canvas& canvas);
    static void RemoveCanvas(Canvas& canvas);

    // A rect transform's setting or a canvas's scale factor took a new value.
    static void RectChanged(RectTransform& rect);
    static void ScaleFactorChanged(Canvas& canvas);
    // A canvas's sorting order changed: the drawing order of the root canvases with it.
    static void SortingChanged();

    // Enabled root canvases on active objects of the current runtime, bottom first.
    static std::vector<Canvas*> RootCanvases();
    // The frame's layout stage: the canvases that changed.
    static void RunLayoutStage();
    // Every root canvas, now.
    static void LayoutAll();

    static void SetCheckEachFrame(bool on);
    // Differences the check has found in this process.
    static size_t CheckMismatches();
    // Root-canvas layouts run in this process (stage and forced).
    static size_t LayoutsRun();

private:
    struct Registry;
    struct Saved;
    static Registry& R();

    static Canvas* TopCanvas(const GameObject& object);
    static void MarkAll();
    static void MarkObject(const GameObject& object);
    static void OnObjectChanged(GameObject& object);
    static void OnComponentChanged(Component& component);
    static void OnRectPoseChanged(Transform& transform, bool position, bool scale);
    static bool InstallHooks();
    static void PollWatched();

    static void LayoutCanvas(Canvas& canvas);
    static void LayoutDirtyCanvases();
    static void CheckedStage();
    static void SaveAll(const std::vector<Canvas*>& roots, Saved& saved);
    static void RestoreAll(const Saved& saved);

    static const bool hooksInstalled_;
};

}  // namespace engine
