/*
 * Assembles UI objects in code, each on the UI layer with a rect transform. Canvases start from a
 * scene or the general object factory, while elements start as children of a given parent. A
 * stretched element is an ordinary one that is then fitted to its parent.
 */
#include "engine/ui/UIBuilder.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/LayerMask.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas& UIBuilder::CreateCanvas(std::string name, int sortingOrder, Scene* scene) {
    GameObject& go = scene ? scene->CreateGameObject(std::move(name)) : GameObject::Create(std::move(name));
    go.layer = LayerMask::kUILayer;
    go.UseTransform<RectTransform>();
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    go.AddComponent<CanvasScaler>();
    return canvas;
}

GameObject& UIBuilder::CreateElement(GameObject& parent, std::string name, Vector2 size, Vector2 position) {
    GameObject& go = parent.CreateChild(std::move(name));
    go.layer = LayerMask::kUILayer;
    RectTransform& rt = go.UseTransform<RectTransform>();
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return go;
}

GameObject& UIBuilder::CreateStretched(GameObject& parent, std::string name) {
    GameObject& go = CreateElement(parent, std::move(name));
    Rect(go).StretchToParent();
    return go;
}

// The cast is to a reference, so an object without a rect transform throws std::bad_cast rather
// than yielding null.
RectTransform& UIBuilder::Rect(GameObject& element) { return dynamic_cast<RectTransform&>(element.transform()); }

}  // namespace engine
