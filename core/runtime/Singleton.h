#pragma once
// Base of the game's single managers. The manager is whatever component of type T registered itself
// at creation, or else the first one the lookup finds in the loaded scenes; nothing is ever created
// and nothing is kept across scene loads. T is the deriving class.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Runtime.h"

template <class T>
class Singleton : public engine::Behaviour {
public:
    // The registered manager; while none is (never set, cleared, or destroyed) the first active one
    // in the loaded scenes, remembered even when nothing was found. May be null.
    static T* instance() {
        if (!m_Instance) Store(engine::FindObjectOfType<T>());
        return m_Instance.Get();
    }

    // True only while the remembered manager is alive. Never searches.
    static bool Exists() { return m_Instance.IsAlive(); }

protected:
    Singleton() = default;

    // The creation hook. Overrides call it to be registered; a second manager keeps running
    // unregistered.
    void Awake() override {
        if (!m_Instance) Store(static_cast<T*>(this));
    }

private:
    // Cleared when the application quits, through a listener that holds no component.
    static void OnApplicationQuitting() { m_Instance.Reset(); }

    static void Store(T* found) {
        m_Instance = engine::Ref<T>(found);
        if (found) ListenForQuit();
    }

    // One listener per runtime. The listener owns the marker, so the marker expires with its
    // runtime's listener list and a runtime built later at the same address gets its own.
    struct QuitMarker {
        const engine::Runtime* runtime;
    };
    static void ListenForQuit() {
        engine::Runtime& runtime = engine::Runtime::Current();
        auto& markers = quitMarkers_;
        markers.erase(std::remove_if(markers.begin(), markers.end(), [](const auto& w) { return w.expired(); }),
                      markers.end());
        for (const auto& weak : markers)
            if (auto m = weak.lock(); m && m->runtime == &runtime) return;
        auto marker = std::make_shared<QuitMarker>(QuitMarker{&runtime});
        markers.push_back(marker);
        runtime.QuittingListeners().push_back([marker] { OnApplicationQuitting(); });
    }

    static inline engine::Ref<T> m_Instance;
    static inline std::vector<std::weak_ptr<QuitMarker>> quitMarkers_;
};
