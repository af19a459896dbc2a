/*
 * Runs a change of screen behind a covering animation. Show stores the kind and callback and
 * starts the entry; the centre event dispatches the change to LevelManager or onUnload, then runs
 * the callback; the end event removes the cover. Kinds that load a level stay covered until
 * OnSceneLoaded or Uncover plays the exit, while Unload and Show run on by themselves. The pending
 * exit and its follow-up are shared state that a new Show resets. Without an animator the same
 * event methods are called directly, so the change is still made.
 */
#include "flow/levels/Transition.h"

#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/narrator/TutorialFocuser.h"
#include "liveops/RaceEventManager.h"
#include "persistence/DataModel.h"
#include "progression/RankUpManager.h"
#include "services/ads/AdManager.h"

using Zelta::Events::MenuEvents;
using Zelta::Events::ZeltaBus;
using Zelta::Utils::ZeltaLogger;

namespace {
constexpr const char* kUnloadParameter = "IsUnload";
constexpr const char* kCenterEvent = "OnCenterPointAnimationEvent";
constexpr const char* kEndEvent = "OnEndPointAnimationEvent";
constexpr const char* kFailScreenReplay = "FailScreenReplay";
constexpr const char* kOnLevelEndScreen = "OnLevelEndScreen";

// ForcedLoad and Catch are left out although they load levels too, so Show does not overwrite the
// saved last level type for them.
bool StartsLevel(TransitionLoadType type) {
    return type == TransitionLoadType::Load || type == TransitionLoadType::OperationBomb ||
           type == TransitionLoadType::OperationShoot || type == TransitionLoadType::OperationTribune;
}

// Kinds that load nothing: the animation runs on from the centre to the exit by itself.
bool RunsOnByItself(TransitionLoadType type) {
    return type == TransitionLoadType::Unload || type == TransitionLoadType::Show;
}
}  // namespace

Transition::Transition()
    : startHash(engine::Animator::StringToHash("Enter")),
      centerHash(engine::Animator::StringToHash("Center")),
      exitHash(engine::Animator::StringToHash("Exit")) {}

void Transition::Awake() {
    Singleton<Transition>::Awake();
    // Both keys set the same marker, with whatever value was published last.
    ZeltaBus::Subscribe(kFailScreenReplay, this, &Transition::SetFailScreenReplay);
    ZeltaBus::Subscribe(kOnLevelEndScreen, this, &Transition::SetFailScreenReplay);
    ListenToAnimator();
}

void Transition::OnDestroy() {
    ZeltaBus::Unsubscribe(kFailScreenReplay, this, &Transition::SetFailScreenReplay);
    ZeltaBus::Unsubscribe(kOnLevelEndScreen, this, &Transition::SetFailScreenReplay);
    // Removes the handlers from the animator they were registered on, which may no longer be the
    // one in the animator field.
    if (engine::Animator* listened = _listenedAnimator.Get()) listened->RemoveEventHandlers(*this);
}

void Transition::ListenToAnimator() {
    engine::Animator* current = animator.Get();
    // Show calls this each time to follow a changed animator; the early return for the same one
    // keeps the events from being registered, and so handled, twice.
    if (!current || current == _listenedAnimator.Get()) return;
    if (engine::Animator* previous = _listenedAnimator.Get()) previous->RemoveEventHandlers(*this);
    engine::Ref<Transition> self(this);
    current->AddEventHandler(*this, kCenterEvent, [self] {
        if (self) self->OnCenterPointAnimationEvent();
    });
    current->AddEventHandler(*this, kEndEvent, [self] {
        if (self) self->OnEndPointAnimationEvent();
    });
    _listenedAnimator = current;
}

LevelManager* Transition::Levels() const {
    // The reference set in the editor wins; the global instance is the fallback, and the result
    // can still be null.
    if (LevelManager* wired = levelManager.Get()) return wired;
    return LevelManager::instance();
}

void Transition::Show(LoadType type, std::function<void()> callback) {
    if (StartsLevel(type)) ZeltaSDK::DataModel::lastLevelType() = type;
    _loadType = type;
    _callback = std::move(callback);
    // A follow-up or delayed exit left from an earlier transition is dropped, so it cannot fire at
    // the end of this one.
    _afterExit = nullptr;
    _exitAfterCentre = false;
    if (engine::GameObject* cover = animObj.Get()) cover->SetActive(true);
    ListenToAnimator();
    engine::Animator* anim = animator.Get();
    if (!anim) {
        // Without the covering animation nothing would ever reach the centre: change at once.
        ZeltaLogger::LogError("The transition has no animator; the change is made without the covering animation.",
                              this);
        OnCenterPointAnimationEvent();
        // For the other kinds the end is not forced here; it comes when Uncover finds no animator
        // and calls the end event itself.
        if (RunsOnByItself(type)) OnEndPointAnimationEvent();
        return;
    }
    // From the start, also when a transition is already running.
    anim->Play(startHash, 0, 0.0f);
    // True lets the animation run past the centre unaided; false makes it hold there until the
    // exit is played.
    anim->SetBool(kUnloadParameter, RunsOnByItself(type));
}

// The order matters: the menu is hidden, the change is dispatched, and the caller's callback runs
// after it. A waiting exit is played last, so the screen stays covered until all of that is done.
void Transition::OnCenterPointAnimationEvent() {
    if (engine::GameObject* selection = charSelect.Get()) selection->SetActive(false);
    if (auto* race = RaceEvent::RaceEventManager::instance()) race->HideStarterPanel();
    ZeltaBus::Publish(MenuEvents::HIDE_MAINMENU);
    switch (_loadType) {
        case LoadType::Load:
        case LoadType::ForcedLoad:
            OnLoadLevel();
            break;
        case LoadType::Unload:
            OnUnLoadLevel();
            break;
        case LoadType::Catch:
            OnLoadCatchLevel();
            break;
        case LoadType::OperationBomb:
        case LoadType::OperationShoot:
            OnLoadOperationLevel();
            break;
        case LoadType::OperationTribune:
            OnLoadTribuneLevel();
            break;
        case LoadType::Crime:
        // Nothing is dispatched for these two; the callback below does their work.
        case LoadType::Show:
            break;
    }
    if (_callback) {
        // Called through a copy, because the callback may call Show, which replaces _callback
        // while it would still be running.
        const std::function<void()> callback = _callback;
        callback();
    }
    ZeltaSDK::AdManager::ShowBanner();
    // Also catches an Uncover made during the dispatch above while "Enter" is still the current
    // state. A Show made there has reset the flag, so its new entry is not cut short.
    if (_exitAfterCentre) {
        _exitAfterCentre = false;
        if (engine::Animator* anim = animator.Get()) anim->Play(exitHash, 0, 0.0f);
    }
}

void Transition::OnEndPointAnimationEvent() {
    // An Unload ends on the menu, unless a replay has already started the level again: hiding the
    // menu there would leave it hidden after a fail-and-continue.
    const LevelManager* levels = Levels();
    if (_loadType != LoadType::Unload || (levels && levels->IsLevelPlaying())) ZeltaBus::Publish(MenuEvents::HIDE_MAINMENU);
    if (engine::GameObject* cover = animObj.Get()) cover->SetActive(false);
    if (_afterExit) {
        // Moved out and cleared before the call, so it runs once and may itself set a new
        // follow-up through Uncover.
        const std::function<void()> afterExit = std::move(_afterExit);
        _afterExit = nullptr;
        afterExit();
    }
}

// Called when the level's scene is ready: it starts the exit and closes main page popups, a
// running rank-up and the tutorial focus, so none of them stays over the level.
void Transition::OnSceneLoaded() {
    Uncover();
    if (auto* organizator = MainPageOrganizator::instance()) organizator->CloseAll();
    if (auto* rankUp = RankUpManager::instance()) rankUp->StopRankup();
    if (auto* focuser = TutorialFocuser::Instance()) focuser->ForceClose();
}

void Transition::Uncover(std::function<void()> afterExit) {
    const engine::GameObject* cover = animObj.Get();
    // Only a cover that exists and is inactive takes this shortcut; with no cover object set, the
    // exit is still played.
    if (cover && !cover->activeSelf()) {
        // Nothing covers the screen (a level started without the transition).
        if (afterExit) afterExit();
        return;
    }
    // Replaces a follow-up still waiting; OnSceneLoaded passes none and so clears it.
    _afterExit = std::move(afterExit);
    engine::Animator* anim = animator.Get();
    if (!anim) {
        OnEndPointAnimationEvent();
        return;
    }
    // Playing "Exit" now would skip the centre event and lose the requested change. The flag makes
    // OnCenterPointAnimationEvent play it after the dispatch.
    if (anim->GetCurrentAnimatorStateInfo(0).shortNameHash == startHash) {
        _exitAfterCentre = true;
        return;
    }
    anim->Play(exitHash, 0, 0.0f);
}

bool Transition::IsCovering() const {
    const engine::GameObject* cover = animObj.Get();
    return cover && cover->activeSelf();
}

void Transition::SetFailScreenReplay(bool newVal) { isFromReplay = newVal; }

void Transition::OnLoadLevel() {
    // No callback goes with the load; the one given to Show runs right after this call.
    if (LevelManager* levels = Levels()) levels->LoadLevel(nullptr);
}

void Transition::OnUnLoadLevel() {
    // The Unload that follows a granted replay must not close what the replay just opened.
    if (isFromReplay) {
        // Used up by one Unload, so the next one invokes onUnload as usual unless the marker is
        // set again.
        isFromReplay = false;
        return;
    }
    onUnload.Invoke();
}

void Transition::OnLoadCatchLevel() {
    if (LevelManager* levels = Levels()) levels->LoadCatchLevel();
}

void Transition::OnLoadOperationLevel() {
    // The argument is false for OperationBomb and true for OperationShoot, the two kinds
    // dispatched here.
    if (LevelManager* levels = Levels()) levels->LoadOperationLevel(_loadType != LoadType::OperationBomb);
}

void Transition::OnLoadTribuneLevel() {
    if (LevelManager* levels = Levels()) levels->LoadTribuneMissionLevel();
}
