#pragma once
#include <string_view>
#include <vector>

#include "engine/objects/Object.h"

namespace engine {

class GameObject;
class Transform;
class Behaviour;

// Something attached to a game object. Owned by it; dies with it.
class Component : public Object {
public:
    Component* AsComponent() override { return this; }
    virtual Behaviour* AsBehaviour() { return nullptr; }
    virtual Transform* AsTransform() { return nullptr; }
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    bool CompareTag(std::string_view tag) const;

    ~Component() override;

protected:
    Component() = default;
    // False while a transform is being set up, before it joins its object.
    bool attached() const { return gameObject_ != nullptr; }

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_ = nullptr;
    size_t registryIndex_ = static_cast<size_t>(-1);
};

}  // namespace engine
