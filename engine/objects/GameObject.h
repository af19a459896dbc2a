#pragma once
// A node of a scene: name, tag, layer, own active flag, one transform, ordered children and ordered
// components. Roots are owned by their scene, children by their parent.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    explicit GameObject(std::string objectName);
    ~GameObject() override;
    GameObject* AsGameObject() override { return this; }

    // A new root object in the scene being built, or else the active scene.
    static GameObject& Create(std::string objectName);

    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform& transform() const { return *transform_; }
    // Swaps the plain transform for a subclass (a RectTransform for UI elements), keeping the local
    // pose. Call it right after creating the object, before anything holds its transform.
    template <class T>
    T& UseTransform() {
        static_assert(std::is_base_of_v<Transform, T>, "UseTransform needs a transform type");
        auto replacement = std::make_unique<T>();
        T& ref = *replacement;
        ReplaceTransform(std::move(replacement));
        return ref;
    }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }

    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const;
    GameObject& CreateChild(std::string childName);
    // Moves this object under `newParent` (null: a root of its scene), keeping its world pose when asked.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& ancestor) const;

    // A descendant by a path of child names ("Panel/Button"), or null.
    GameObject* Find(std::string_view path) const;
    // The first descendant with this name at any depth, in pre-order, or null.
    GameObject* FindDeep(std::string_view childName) const;
    // "Canvas/MainPage/PlayButton": the names from the root down.
    std::string Path() const;
    bool CompareTag(std::string_view value) const { return tag == value; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        if constexpr (std::is_base_of_v<Behaviour, T>) SetFrameCallbacks(ref, FrameCallbacksOf<T>());
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // Pre-order from this object; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->parent_) {
            if (!includeInactive && !go->activeInHierarchy_) continue;
            if (auto* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Bumped when a component of this object is added or marked destroyed; caches of an object's
    // handlers compare it.
    uint32_t componentsVersion() const { return componentsVersion_; }
    // Bumped when any object's parent changes or any component is added or marked destroyed;
    // caches of what hangs under what (a collider's rigid body) compare it.
    static uint64_t structureVersion() { return structureVersion_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

private:
    friend class Object;
    friend class Runtime;
    friend class Scene;
    friend class SceneManager;
    friend class SceneSystem;

    // Which per-frame callbacks T (or a class between it and Behaviour) declares.
    template <class T>
    static constexpr uint8_t FrameCallbacksOf() {
        using Plain = void (Behaviour::*)();
        uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) mask |= Behaviour::kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) mask |= Behaviour::kLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) mask |= Behaviour::kFixedUpdate;
        return mask;
    }
    static void SetFrameCallbacks(Behaviour& behaviour, uint8_t mask);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    // Recomputes activeInHierarchy below this object; collects the objects whose value changed.
    void RefreshHierarchy(bool parentActive, std::vector<GameObject*>& changed);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromOwner();

    static inline uint64_t structureVersion_ = 0;
    uint32_t componentsVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
