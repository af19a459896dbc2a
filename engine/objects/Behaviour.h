#pragma once
// Base of every scripted component. The runtime calls the overridden callbacks in the documented frame
// order; an exception thrown by one is caught, logged with the component's name, and the frame goes on.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine {

// Override the callbacks in a public section: AddComponent looks at which per-frame callbacks a type
// declares, so the frame loop only calls the ones that exist.
class Behaviour : public Component {
public:
    Behaviour* AsBehaviour() override { return this; }
    enum FrameCallback : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kAllFrameCallbacks = 7 };

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its game object active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    // Runs the routine's first step now and returns its handle. Refused with an error log (and an
    // empty handle) while the game object is inactive; a routine that already ran throws NotSupported.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& handle);
    void StopAllCoroutines();

    ~Behaviour() override;

private:
    friend class Runtime;
    friend class RoutineScheduler;
    friend class GameObject;

    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    uint8_t frameCallbacks_ = kAllFrameCallbacks;
    size_t frameListIndex_[3] = {static_cast<size_t>(-1), static_cast<size_t>(-1), static_cast<size_t>(-1)};
    int64_t awakeFrame_ = -1;
    size_t behaviourIndex_ = static_cast<size_t>(-1);
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
