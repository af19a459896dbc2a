#pragma once
// Base of every scene object and component. Each live object owns a slot in a process-wide table; a
// Ref remembers the slot and its generation, so it reads absent the moment its target is destroyed.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class Component;
class GameObject;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::string name;

    uint32_t InstanceSlot() const { return slot_; }
    uint32_t InstanceGeneration() const { return generation_; }
    // True once Destroy has been called: the object gets no further callbacks and every Ref reads absent.
    bool IsDestroyed() const { return destroyed_; }

    static bool IsLive(uint32_t slot, uint32_t generation);

    // What the object is, without a dynamic_cast: the engine asks this of every object it creates,
    // activates and destroys, and a cross-hierarchy cast costs hundreds of instructions each time.
    virtual GameObject* AsGameObject() { return nullptr; }
    virtual Component* AsComponent() { return nullptr; }
    // Objects and components alive now, across every scene (what a screen costs to keep).
    static size_t LiveCount();

    // Marks the object destroyed now; its OnDisable, OnDestroy and removal come at the end of the frame.
    // With a delay, all of that happens once the delay has passed in scaled time.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // Destroys at once, callbacks included. Never from inside the object's own callbacks.
    static void DestroyImmediate(Object* object);

protected:
    Object();
    explicit Object(std::string objectName);

    // Flips the object to destroyed and invalidates every Ref to it. Idempotent.
    void MarkDestroyed();

private:
    friend class Runtime;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool destroyed_ = false;
};

}  // namespace engine
