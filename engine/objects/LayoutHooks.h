#pragma once
// What the object model tells the UI layout, so that a canvas is laid out again only after
// something its layout reads has changed. engine/ui installs the functions; without them nothing
// is reported.
namespace engine {

class Component;
class GameObject;
class Transform;

struct LayoutHooks {
    // The object's activation, parent, place among its siblings, transform type or destroy mark changed.
    static inline void (*objectChanged)(GameObject& object) = nullptr;
    // A component was added, enabled or disabled, or marked destroyed.
    static inline void (*componentChanged)(Component& component) = nullptr;
    // A rect transform's local position or scale was written with a new value.
    static inline void (*rectPoseChanged)(Transform& transform, bool position, bool scale) = nullptr;

    static void ObjectChanged(GameObject& object) {
        if (objectChanged) objectChanged(object);
    }
    static void ComponentChanged(Component& component) {
        if (componentChanged) componentChanged(component);
    }
};

}  // namespace engine
