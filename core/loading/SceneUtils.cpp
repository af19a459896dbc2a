/*
 * Turns the engine's scene calls into streams: the public functions only capture the scene name,
 * and the task behind each one does the work when an observer arrives. Loading and unloading go
 * through ReportWhenDone, which waits for the engine and answers later from the player loop;
 * activating and deactivating go through SetRootsActive, which answers within the same call.
 * Either way the observer gets a unit value and then completion, or a single error.
 */
#include "core/loading/SceneUtils.h"

#include <stdexcept>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Zelta::Utils {

namespace {

std::exception_ptr Failure(const std::string& message) { return std::make_exception_ptr(std::runtime_error(message)); }

// Waits for the engine's operation and reports at the update stage, as the awaiting step resumes there.
void ReportWhenDone(const engine::AsyncOperation& op, Observer<Unit> observer, std::string failureText) {
    // Both callbacks hold the observer and the text by value, since this function may have
    // returned long before they run. Observer copies share one state, so a subscription disposed
    // in the meantime silences these copies too.
    op.OnCompleted([observer, failureText](const engine::AsyncOperation& done) {
        // Reduced to a bool here, so that the later loop callback does not hold on to `done`,
        // which is only a reference.
        const bool ok = !done.failed();
        engine::Runtime::Current().Loop().Add(engine::PlayerLoopTiming::Update, [observer, failureText, ok] {
            if (ok) {
                // The value has to come first: OnCompleted marks the observer finished, and an
                // OnNext after it would be dropped.
                observer.OnNext(Unit{});
                observer.OnCompleted();
            } else {
                observer.OnError(Failure(failureText));
            }
            return false;
        });
    });
}

void SetRootsActive(const std::string& sceneName, const Observer<Unit>& observer, bool active) {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
    // A scene that is found but not yet loaded is refused just like an unknown name, before any
    // root is touched.
    if (!scene || !scene->isLoaded()) {
        observer.OnError(Failure("Scene " + sceneName + " is not loaded"));
        return;
    }
    for (engine::GameObject* root : scene->GetRootGameObjects()) root->SetActive(active);
    observer.OnNext(Unit{});
    observer.OnCompleted();
}

}  // namespace

Observable<Unit> SceneUtils::LoadSceneAsync(std::string sceneName) {
    return Observable<Unit>([sceneName](Observer<Unit> observer) { LoadSceneTask(sceneName, observer); });
}
Observable<Unit> SceneUtils::UnloadSceneAsync(std::string sceneName) {
    return Observable<Unit>([sceneName](Observer<Unit> observer) { UnloadSceneTask(sceneName, observer); });
}
Observable<Unit> SceneUtils::ActivateSceneAsync(std::string sceneName) {
    return Observable<Unit>([sceneName](Observer<Unit> observer) { ActivateSceneTask(sceneName, observer); });
}
Observable<Unit> SceneUtils::DeactivateSceneAsync(std::string sceneName) {
    return Observable<Unit>([sceneName](Observer<Unit> observer) { DeactivateSceneTask(sceneName, observer); });
}

void SceneUtils::LoadSceneTask(std::string sceneName, Observer<Unit> observer) {
    ReportWhenDone(engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive), observer,
                   "Failed to load scene " + sceneName);
}

void SceneUtils::UnloadSceneTask(std::string sceneName, Observer<Unit> observer) {
    ReportWhenDone(engine::SceneManager::UnloadSceneAsync(sceneName), observer, "Failed to unload scene " + sceneName);
}

void SceneUtils::ActivateSceneTask(std::string sceneName, Observer<Unit> observer) { SetRootsActive(sceneName, observer, true); }

void SceneUtils::DeactivateSceneTask(std::string sceneName, Observer<Unit> observer) { SetRootsActive(sceneName, observer, false); }

}  // namespace Zelta::Utils
