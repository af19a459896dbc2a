/*
 * Queues scene loads and unloads, then carries them out in request order when ProcessPending runs.
 * A load goes through Activate, which builds the scene with callbacks suspended, wakes its roots,
 * then tells listeners and completes the operation; a Single load first unloads what is in
 * scenes_. Objects that must outlive this move to a separate scene kept outside scenes_. The
 * static functions at the end forward to the current runtime's system.
 */
#include "engine/scene/SceneManager.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneRegistry.h"

namespace engine {

namespace {
constexpr const char* kUntitledScene = "Untitled";
constexpr const char* kDontDestroyScene = "DontDestroyOnLoad";

// Loading is done once the builder is known; this is where activation waits when held back.
constexpr float kLoadedProgress = 0.9f;
}  // namespace

// The persistent scene stays out of scenes_, so name lookup, SetActiveScene and Single loads pass
// it by; only AllScenes and UnloadEverything reach it.
SceneSystem::SceneSystem(Runtime& runtime) : runtime_(runtime) {
    dontDestroy_ = std::make_unique<Scene>(kDontDestroyScene, 0);
    dontDestroy_->loaded_ = true;
}

SceneSystem::~SceneSystem() = default;

AsyncOperation SceneSystem::LoadAsync(const std::string& sceneName, LoadSceneMode mode) {
    Request r;
    r.name = sceneName;
    r.mode = mode;
    // The queued copy and the returned handle share one state, so a later SetAllowSceneActivation
    // by the caller is seen by ProcessPending.
    pending_.push_back(r);
    return r.op;
}

AsyncOperation SceneSystem::UnloadAsync(const std::string& sceneName) {
    Request r;
    r.unload = true;
    r.name = sceneName;
    pending_.push_back(r);
    return r.op;
}

Scene* SceneSystem::GetSceneByName(std::string_view sceneName) const {
    // Additive loads can repeat a name. The earliest loaded match wins, so an unload by name takes
    // the oldest one.
    for (const auto& s : scenes_)
        if (s->name() == sceneName) return s.get();
    return nullptr;
}

Scene& SceneSystem::GetActiveScene() {
    if (!active_) {
        // Objects made before any load land in an empty scene, as a freshly started engine has one.
        scenes_.push_back(std::make_unique<Scene>(kUntitledScene, nextHandle_++));
        scenes_.back()->loaded_ = true;
        active_ = scenes_.back().get();
    }
    return *active_;
}

bool SceneSystem::SetActiveScene(Scene& scene) {
    for (const auto& s : scenes_)
        if (s.get() == &scene) {
            active_ = &scene;
            return true;
        }
    return false;
}

void SceneSystem::DontDestroyOnLoad(GameObject& object) {
    if (object.parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects.", &object);
        return;
    }
    if (object.scene() == dontDestroy_.get()) return;
    // self owns the object between leaving its old owner and joining the persistent roots; without
    // that ownership there is nothing to move.
    auto self = object.DetachFromOwner();
    if (!self) return;
    object.SetSceneRecursive(dontDestroy_.get());
    dontDestroy_->roots_.push_back(std::move(self));
}

std::vector<Scene*> SceneSystem::AllScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    out.push_back(dontDestroy_.get());
    return out;
}

// Predicts ProcessPending by walking the queue in its order without changing it. With scene A
// loaded and the queue holding an additive B, then a Single C, A gives true; if B's activation is
// held back the answer is false, since C can't be reached.
bool SceneSystem::UnloadsNextFrame(const Scene& scene) const {
    for (const Request& r : pending_) {
        if (r.unload) {
            if (r.name == scene.name()) return true;
            continue;
        }
        // An unregistered load fails and leaves the queue, so it doesn't block the requests behind
        // it.
        if (!SceneRegistry::Contains(r.name)) continue;
        if (!r.op.allowSceneActivation()) return false;
        // A single load replaces every loaded scene.
        if (r.mode == LoadSceneMode::Single) return &scene != dontDestroy_.get();
    }
    return false;
}

// Drains the queue from the front, including requests that callbacks add while it runs. It stops
// early only at a load whose activation is held back, which stays at the front and is tried again
// on the next call.
void SceneSystem::ProcessPending() {
    while (!pending_.empty()) {
        Request& r = pending_.front();
        if (r.unload) {
            Request done = std::move(r);
            pending_.pop_front();
            Scene* scene = GetSceneByName(done.name);
            if (!scene) {
                std::string error = "Scene '" + done.name + "' can't be unloaded because it is not loaded.";
                Debug::LogError(error);
                done.op.Complete(true, error);
                continue;
            }
            Unload(*scene);
            done.op.Complete(false);
            continue;
        }
        if (!SceneRegistry::Contains(r.name)) {
            Request done = std::move(r);
            pending_.pop_front();
            std::string error = "Scene '" + done.name + "' couldn't be loaded because it has not been registered.";
            Debug::LogError(error);
            done.op.Complete(true, error);
            continue;
        }
        r.op.SetProgress(kLoadedProgress);
        // Later requests wait behind a load whose activation is held back.
        if (!r.op.allowSceneActivation()) return;
        // Taken off the queue before activation, because callbacks run from Activate may queue
        // more requests.
        Request done = std::move(r);
        pending_.pop_front();
        Activate(done);
    }
}

void SceneSystem::Activate(Request& request) {
    const SceneBuilder* builder = SceneRegistry::Find(request.name);
    // The old scenes go before the builder runs, so a Single load whose build fails doesn't bring
    // them back.
    if (request.mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) Unload(*scenes_.back());
    }
    scenes_.push_back(std::make_unique<Scene>(request.name, nextHandle_++));
    Scene* scene = scenes_.back().get();
    Scene* previousBuilding = building_;
    bool built = true;
    std::string error;
    {
        // Suspension covers only the build and ends with this block, before ActivateTree runs the
        // callbacks. The builder's exception is caught inside, so building_ is restored on failure
        // too.
        Runtime::SuspendScope suspend(runtime_);
        building_ = scene;
        try {
            (*builder)(*scene);
        } catch (...) {
            built = false;
            error = "Scene '" + request.name + "' failed to build: " + DescribeCurrentException();
        }
        building_ = previousBuilding;
    }
    if (!built) {
        Debug::LogError(error);
        // Nothing of it has run yet; drop it without callbacks.
        for (auto it = scenes_.begin(); it != scenes_.end(); ++it)
            if (it->get() == scene) {
                scenes_.erase(it);
                break;
            }
        // Progress stays at 0.9 here, as Complete raises it to 1 only on success.
        request.op.Complete(true, error);
        return;
    }
    scene->loaded_ = true;
    if (request.mode == LoadSceneMode::Single || !active_) active_ = scene;
    for (GameObject* root : scene->GetRootGameObjects()) {
        Ref<GameObject> alive(root);
        if (alive) runtime_.ActivateTree(*root);
    }
    // Iterates over a copy, so a listener may add or remove listeners during the call.
    auto listeners = sceneLoaded;
    for (auto& l : listeners)
        if (l) l(*scene, request.mode);
    request.op.Complete(false);
}

void SceneSystem::Unload(Scene& scene) {
    scene.loaded_ = false;
    // Copied because the erase below frees the scene, while the listeners still need its name.
    std::string name = scene.name();
    // Roots are destroyed with their callbacks; a callback may add roots, so loop until empty.
    while (!scene.roots_.empty()) runtime_.DestroyTreeNow(*scene.roots_.back());
    for (auto it = scenes_.begin(); it != scenes_.end(); ++it)
        if (it->get() == &scene) {
            scenes_.erase(it);
            break;
        }
    // Falls back to the earliest remaining scene. With none left active_ is null, and the next
    // GetActiveScene creates an untitled one.
    if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    auto listeners = sceneUnloaded;
    for (auto& l : listeners)
        if (l) l(name);
}

// Queued requests are dropped without completing, so their callbacks don't run. Persistent objects
// go last, after the ordinary scenes have run their destroy callbacks.
void SceneSystem::UnloadEverything() {
    pending_.clear();
    while (!scenes_.empty()) Unload(*scenes_.back());
    while (!dontDestroy_->roots_.empty()) runtime_.DestroyTreeNow(*dontDestroy_->roots_.back());
}

// The runtime is looked up on each call, so a test world that is current gets its own scenes.
AsyncOperation SceneManager::LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode) {
    return Runtime::Current().Scenes().LoadAsync(sceneName, mode);
}
AsyncOperation SceneManager::UnloadSceneAsync(const std::string& sceneName) {
    return Runtime::Current().Scenes().UnloadAsync(sceneName);
}
bool SceneManager::UnloadsNextFrame(const Scene& scene) { return Runtime::Current().Scenes().UnloadsNextFrame(scene); }
Scene* SceneManager::GetSceneByName(std::string_view sceneName) { return Runtime::Current().Scenes().GetSceneByName(sceneName); }
Scene& SceneManager::GetActiveScene() { return Runtime::Current().Scenes().GetActiveScene(); }
bool SceneManager::SetActiveScene(Scene& scene) { return Runtime::Current().Scenes().SetActiveScene(scene); }
size_t SceneManager::sceneCount() { return Runtime::Current().Scenes().sceneCount(); }
Scene* SceneManager::GetSceneAt(size_t index) { return Runtime::Current().Scenes().GetSceneAt(index); }

void DontDestroyOnLoad(GameObject& object) { Runtime::Current().Scenes().DontDestroyOnLoad(object); }

}  // namespace engine
