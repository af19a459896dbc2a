#pragma once
// Factories of timed routines: a wait in scaled time with actions around it. Each call builds a
// routine and starts nothing; the caller starts it on a component (usually itself) and may stop it
// through the handle. Empty actions are skipped. Every wait comes from the shared cache.
//
// The payload forms are templates; when passing a lambda, name the payload type:
//   StartCoroutine(MHelper::DelayedAction<int>(1.0f, [this](int n) { Fire(n); }, 3));
//
// The instant utilities (MHelperScreen.cpp): the cached main camera, screen and UI conversions, the
// pointer-over-UI test, screen-shape tests, a remap and a percentage, member-wise component copies
// and shuffles.
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/utils/HelperGeneral.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/Errors.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {
class Animator;
class Camera;
class RectTransform;
}

class MHelper {
public:
    // Duration in seconds to the wait of that duration. Only grows. Node-based, so the references
    // GetWait hands out stay valid.
    static inline std::unordered_map<float, engine::WaitForSeconds> WaitDictionary;

    // The shared wait of `time` seconds; durations that differ as floats are separate entries.
    static const engine::WaitForSeconds& GetWait(float time);

    // wait delayTime; action()
    static engine::Routine DelayedAction(float delayTime, std::function<void()> action);
    // wait delayTime; action(data)
    template <class T>
    static engine::Routine DelayedAction(float delayTime, std::function<void(T)> action, T data) {
        co_await GetWait(delayTime);
        if (action) action(data);
    }
    // actionStart(); wait delayTime; actionComplete()
    static engine::Routine DelayedAction(float delayTime, std::function<void()> actionStart,
                                         std::function<void()> actionComplete);
    // actionStart(data1); wait delayTime; actionComplete()
    template <class T>
    static engine::Routine DelayedAction(float delayTime, std::function<void(T)> actionStart, T data1,
                                         std::function<void()> actionComplete) {
        if (actionStart) actionStart(data1);
        co_await GetWait(delayTime);
        if (actionComplete) actionComplete();
    }
    // actionStart(); wait delayTime; actionComplete(data1)
    template <class T>
    static engine::Routine DelayedAction(float delayTime, std::function<void()> actionStart,
                                         std::function<void(T)> actionComplete, T data1) {
        if (actionStart) actionStart();
        co_await GetWait(delayTime);
        if (actionComplete) actionComplete(data1);
    }
    // actionStart(data1); wait delayTime; actionComplete(data2)
    template <class T, class T1>
    static engine::Routine DelayedAction(float delayTime, std::function<void(T)> actionStart, T data1,
                                         std::function<void(T1)> actionComplete, T1 data2) {
        if (actionStart) actionStart(data1);
        co_await GetWait(delayTime);
        if (actionComplete) actionComplete(data2);
    }
    // actionStart(); then while the elapsed time is at most tTime: add sTime, actionUpdate(elapsed),
    // wait sTime; then actionComplete(). sTime must be greater than 0 (ArgumentError here, at the
    // call): otherwise the elapsed time would never pass the total.
    static engine::Routine DelayedAction(float tTime, float sTime, std::function<void()> actionStart,
                                         std::function<void(float)> actionUpdate, std::function<void()> actionComplete);

    // Waits until the animator leaves its transition on layer 0, then until `completePercent` (at
    // most 1) of the current clip has played, counting the real time the transition took; then
    // action(). Without a current clip the routine fails with IndexOutOfRange.
    static engine::Routine AnimationComplete(engine::Animator* animator, std::function<void()> action,
                                             float completePercent);

    // The main camera (tagged "MainCamera"), cached while it lives; null without one, looked up again
    // at the next call.
    static engine::Camera* Camera();
    // The point on the element's own plane under the screen point given by the element's world
    // position, as the main camera sees it; (0, 0) when the ray misses the plane. MissingReference
    // without a main camera.
    static engine::Vector2 GetWorldPositionOfCanvasElement(engine::RectTransform& element);
    // The screen point of a world position (x, y pixels; z the distance in front of the camera).
    static engine::Vector3 GetCanvasPositionOfWorldObject(engine::Camera& cam, engine::Vector3 position);
    // Whether the pointer is over a raycast target of the current event system's UI. MissingReference
    // without an event system.
    static bool IsOverUI();

    // Screen height / width: at most 1.34; from 1.36 to below 2.0; 2.0 and more.
    static bool IsIpad();
    static bool IsIphone8_iphone5();
    static bool IsIphoneX();

    // Linear, unclamped; equal old bounds give newMin.
    static float TrimValue(float value, float oldMin, float oldMax, float newMin, float newMax);
    // Percent of the way from minVal to maxVal, unclamped; equal bounds give 0.
    static float GetPercentage(float value, float minVal, float maxVal);

    // The class's own declared members, copied one by one. A class registers its list once (the
    // members it declares itself, not its bases'):
    //   MHelper::RegisterCopy<PathPoint>(&PathPoint::speed, &PathPoint::waitTime, &PathPoint::next);
    template <class C, class... Members>
    static void RegisterCopy(Members C::*... members) {
        Copiers()[std::type_index(typeid(C))] = [members...](engine::Component& to, const engine::Component& from) {
            auto& target = static_cast<C&>(to);
            const auto& source = static_cast<const C&>(from);
            ((target.*members = source.*members), ...);
        };
    }
    // Copies `other`'s declared members into `comp` and returns `comp` as a T; null, copying nothing,
    // when their concrete classes differ. ArgumentError without `other`; NotSupported for a class
    // that registered no copy.
    template <class T>
    static T* GetCopyOf(engine::Component* comp, const T* other) {
        if (!other) throw engine::ArgumentError("GetCopyOf needs a component to copy from.");
        const std::type_info& type = typeid(*other);
        if (!comp || typeid(*comp) != type) return nullptr;
        auto it = Copiers().find(std::type_index(type));
        if (it == Copiers().end()) throw engine::NotSupported(std::string("No member copy registered for ") + type.name() + ".");
        it->second(*comp, *other);
        return dynamic_cast<T*>(comp);
    }
    // A new T on `go`, filled from `toAdd` by GetCopyOf.
    template <class T>
    static T* AddComponent(engine::GameObject& go, const T& toAdd) {
        T& added = go.AddComponent<T>();
        return GetCopyOf<T>(&added, &toAdd);
    }

    // In-place Fisher-Yates from the end, a generator of its own per call.
    template <class T>
    static void ShuffleArray(std::vector<T>& array) {
        ZeltaSDK::Helper::ShuffleArray(array);
    }
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        ZeltaSDK::Helper::ShuffleArray(list);
    }

    // Scratch state of IsOverUI, made afresh at every call; nothing else reads it.
    static inline std::unique_ptr<engine::PointerEventData> _eventDataCurrentPosition;
    static inline std::vector<engine::RaycastResult> _raycastResults;

private:
    using Copier = std::function<void(engine::Component&, const engine::Component&)>;
    static std::unordered_map<std::type_index, Copier>& Copiers() {
        static std::unordered_map<std::type_index, Copier> copiers;
        return copiers;
    }
    static inline engine::Ref<engine::Camera> _camera;

    // A placeholder that fails when called. A template, so that GetWait(0) still means the float.
    template <class T>
    static const engine::WaitForSeconds& GetWait(const T* resetDelay) {
        throw engine::NotImplemented("MHelper.GetWait(object) is not implemented.");
    }
};
