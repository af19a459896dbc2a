/*
 * Maintains the tree of game objects: ownership, scene membership and the active state derived
 * from the ancestors. Each object sits in a unique_ptr in its parent's children_ or, without a
 * parent, in its scene's roots_, so a move must change that list and parent_ together. SetActive
 * and SetParent both run RefreshHierarchy, which gathers the objects whose state flipped, and tell
 * the runtime only once the whole subtree is up to date. Structural changes are also reported to
 * the layout hooks.
 */
#include "engine/objects/GameObject.h"

#include <algorithm>

#include "engine/objects/LayoutHooks.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string objectName) : Object(std::move(objectName)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    Attach(std::move(t));
}

// The explicit loop is needed because the language does not fix the order in which a vector
// destroys its elements.
GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

void GameObject::SetFrameCallbacks(Behaviour& behaviour, uint8_t mask) { behaviour.frameCallbacks_ = mask; }

GameObject& GameObject::Create(std::string objectName) { return Runtime::Current().CreateRoot(std::move(objectName)); }

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner is set before registration and the hooks, so code they reach can already use
    // gameObject().
    c.gameObject_ = this;
    c.name = name;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    ++structureVersion_;
    Runtime& runtime = Runtime::Current();
    runtime.RegisterComponent(c);
    LayoutHooks::ComponentChanged(c);
    // While callbacks are suspended the behaviour is attached and registered, but not synced here.
    if (auto* b = c.AsBehaviour(); b && !runtime.CallbacksSuspended()) runtime.SyncBehaviour(*b);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    replacement->SetLocalPosition(transform_->localPosition());
    replacement->SetLocalRotation(transform_->localRotation());
    replacement->SetLocalScale(transform_->localScale());
    // Found by the old pointer, so this must come before transform_ is reassigned. Reusing the
    // slot keeps the transform's place in the component order.
    auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == transform_; });
    replacement->gameObject_ = this;
    replacement->name = name;
    transform_ = replacement.get();
    Runtime::Current().RegisterComponent(*replacement);
    *it = std::move(replacement);  // the old transform unregisters as it goes
    ++componentsVersion_;
    ++structureVersion_;
    LayoutHooks::ObjectChanged(*this);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || IsDestroyed()) return;
    activeSelf_ = value;
    std::vector<GameObject*> changed;
    // Under an inactive parent only activeSelf_ changes: the derived value stays false, `changed`
    // stays empty, and neither the hooks nor the runtime hear of it.
    RefreshHierarchy(parent_ ? parent_->activeInHierarchy_ : true, changed);
    if (!changed.empty()) LayoutHooks::ObjectChanged(*this);
    Runtime& runtime = Runtime::Current();
    if (!changed.empty() && !runtime.CallbacksSuspended()) runtime.OnActiveChanged(*this, changed);
}

void GameObject::RefreshHierarchy(bool parentActive, std::vector<GameObject*>& changed) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        changed.push_back(this);
    }
    // The value just computed is the children's parent state. Parents therefore enter `changed`
    // before their descendants, and a child with its own flag off stays inactive whatever happens
    // above.
    for (const auto& child : children_) child->RefreshHierarchy(now, changed);
}

GameObject* GameObject::GetChild(size_t index) const {
    if (index >= children_.size()) throw IndexOutOfRange("Child index out of range.");
    return children_[index].get();
}

GameObject& GameObject::CreateChild(std::string childName) {
    // Built detached so the child joins the hierarchy before any callback of its components.
    auto child = std::make_unique<GameObject>(std::move(childName));
    GameObject& ref = *child;
    // The parent is set before ParentChanged, which tells the transform about it.
    child->parent_ = this;
    child->transform_->ParentChanged();
    child->scene_ = scene_;
    // A new object's own flag is true, so its derived state is simply the parent's and no refresh
    // is needed.
    child->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(child));
    return ref;
}

// Hands ownership to the caller, who must store it in another list, as dropping the pointer
// destroys the object. parent_ and scene_ are left as they were; an object without a parent must
// have a scene.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_) child->SetSceneRecursive(scene);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf starts at the object itself, so this also refuses making an object its own parent.
    if (newParent && newParent->IsChildOf(*this)) throw InvalidOperation("Cannot parent an object under its own descendant.");
    // Read before the move, since the world pose depends on the parent that is about to change.
    const TransformPose world = transform_->WorldPose();
    LayoutHooks::ObjectChanged(*this);  // the layout it leaves
    ++structureVersion_;
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (!self) return;
    parent_ = newParent;
    transform_->ParentChanged();
    if (newParent) {
        SetSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else {
        // Without a new parent the object becomes a root of the scene it was already in.
        scene_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) transform_->SetWorldPose(world);
    LayoutHooks::ObjectChanged(*this);  // the layout it joins
    std::vector<GameObject*> changed;
    // Runs after the object is in its new list, so callbacks set off below find the finished tree.
    RefreshHierarchy(parent_ ? parent_->activeInHierarchy_ : true, changed);
    Runtime& runtime = Runtime::Current();
    if (!changed.empty() && !runtime.CallbacksSuspended()) runtime.OnActiveChanged(*this, changed);
}

size_t GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    size_t from = GetSiblingIndex();
    std::unique_ptr<GameObject> self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    // Clamped after the removal, when the list is one shorter. With A, B, C, moving A to 3 gives
    // min(3, 2) = 2 and the order B, C, A; this is how SetAsLastSibling can pass the full size.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    // Compared after clamping, so sending the last child to the end again does not disturb the
    // layout.
    if (index != from) LayoutHooks::ObjectChanged(*this);
}

void GameObject::SetAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(list.size());
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_)
            if (!child->IsDestroyed() && child->name == part) {
                next = child.get();
                break;
            }
        // The search follows the first live child of each name and never turns back: if the rest
        // of the path is missing below it, a later sibling of the same name is not tried.
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path leaves `current` at this object, which is not its own descendant, so the
    // result is null.
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

GameObject* GameObject::FindDeep(std::string_view childName) const {
    for (const auto& child : children_) {
        if (!child->IsDestroyed() && child->name == childName) return child.get();
        // The whole subtree of one child is searched before its next sibling, so a deep match
        // under the first child wins over a direct child further on.
        if (auto* found = child->FindDeep(childName)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

}  // namespace engine
