#include "engine/anim/Animator.h"

#include <algorithm>
#include <memory>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Transition times are sums of float frame steps; one of exactly N seconds must not slip a frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// The live animators of one runtime, advanced by the one system it registers. The system owns the
// registry, so the registry goes away with its runtime and a later runtime gets a fresh one.
class Animator::Registry {
public:
    static void Enlist(Animator& animator) {
        Runtime& runtime = Runtime::Current();
        auto& known = Known();
        known.erase(std::remove_if(known.begin(), known.end(), [](const auto& w) { return w.expired(); }), known.end());
        std::shared_ptr<Registry> registry;
        for (const auto& weak : known)
            if (auto r = weak.lock(); r && r->runtime_ == &runtime) registry = r;
        if (!registry) {
            registry = std::make_shared<Registry>();
            registry->runtime_ = &runtime;
            runtime.AddSystem(SystemStage::Animators, [registry] { registry->Tick(); });
            known.push_back(registry);
        }
        registry->animators_.emplace_back(animator);
    }

private:
    static std::vector<std::weak_ptr<Registry>>& Known() {
        static std::vector<std::weak_ptr<Registry>> known;
        return known;
    }

    void Tick() {
        animators_.erase(std::remove_if(animators_.begin(), animators_.end(), [](const Ref<Animator>& a) { return !a; }),
                         animators_.end());
        const float dt = Time::deltaTime();
        // A snapshot: an animator woken by another's advance joins from the next frame.
        auto live = animators_;
        for (auto& ref : live)
            if (Animator* a = ref.Get(); a && a->isActiveAndEnabled()) a->Advance(dt);
    }

    const Runtime* runtime_ = nullptr;
    std::vector<Ref<Animator>> animators_;
};

void Animator::AddState(std::string stateName, AnimationClip clip) { states_.push_back({std::move(stateName), std::move(clip)}); }

int Animator::FindState(std::string_view stateName, const char* caller) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return static_cast<int>(i);
    Debug::LogWarning(std::string("Animator.") + caller + ": State could not be found: '" + std::string(stateName) + "'", this);
    return -1;
}

void Animator::Play(std::string_view stateName) {
    int index = FindState(stateName, "Play");
    if (index < 0) return;
    current_ = index;
    next_ = -1;
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration) {
    int index = FindState(stateName, "CrossFadeInFixedTime");
    if (index < 0) return;
    if (!(fixedTransitionDuration > 0.0f) || current_ < 0) {
        current_ = index;
        next_ = -1;
        return;
    }
    next_ = index;
    transitionDuration_ = fixedTransitionDuration;
    transitionElapsed_ = 0.0;
}

bool Animator::IsInTransition(int layerIndex) const { return layerIndex == 0 && next_ >= 0; }

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    if (layerIndex != 0 || current_ < 0) return {};
    return {AnimatorClipInfo{&states_[static_cast<size_t>(current_)].clip, 1.0f}};
}

void Animator::Awake() { Registry::Enlist(*this); }

void Animator::Advance(float deltaTime) {
    if (next_ < 0) return;
    transitionElapsed_ += deltaTime;
    if (transitionElapsed_ + kTimeEpsilon >= transitionDuration_) {
        current_ = next_;
        next_ = -1;
    }
}

}  // namespace engine
