#pragma once
// The full-screen covering animation. A caller asks for a change of a given kind; when the screen is
// covered (the animation's centre event) the change is dispatched, and the screen uncovers when the
// level scene is ready (level loads) or by itself (Unload and Show).
#include <functional>

#include "core/runtime/Singleton.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "persistence/TransitionLoadType.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class LevelManager;

class Transition : public Singleton<Transition> {
public:
    using LoadType = TransitionLoadType;

    // Editor-set.
    engine::Ref<engine::GameObject> animObj;
    engine::Ref<engine::Animator> animator;
    engine::Event<> onUnload;  // invoked at the centre of an Unload
    engine::Ref<LevelManager> levelManager;
    engine::Ref<engine::GameObject> charSelect;

    LoadType _loadType = LoadType::Load;
    std::function<void()> _callback;
    bool isFromReplay = false;
    // The states "Enter", "Center" and "Exit".
    int startHash = 0;
    int centerHash = 0;
    int exitHash = 0;

    Transition();

    // Subscribes the replay marker to the fail panel's bus keys for the component's lifetime.
    void Awake() override;
    void OnDestroy() override;

    void Show(LoadType type, std::function<void()> callback);
    void OnCenterPointAnimationEvent();
    void OnEndPointAnimationEvent();
    void OnSceneLoaded();
    void SetFailScreenReplay(bool newVal);
    // Plays the exit, as when a level is ready; `afterExit` runs once at its end (after the end event's
    // bus message) unless a new Show comes first. Used to bring the player back from a level that
    // could not be started. While the cover is still on its way in, the exit waits for the centre, so
    // the change asked for is still made (a replay's level can be ready before the Unload that
    // follows it has covered the screen).
    void Uncover(std::function<void()> afterExit = nullptr);
    // Whether the covering object is showing.
    bool IsCovering() const;

    void OnLoadLevel();
    void OnUnLoadLevel();
    void OnLoadCatchLevel();
    void OnLoadOperationLevel();
    void OnLoadTribuneLevel();

private:
    // Registers the two animation events on the current animator once.
    void ListenToAnimator();
    LevelManager* Levels() const;

    engine::Ref<engine::Animator> _listenedAnimator;
    std::function<void()> _afterExit;
    bool _exitAfterCentre = false;
};
