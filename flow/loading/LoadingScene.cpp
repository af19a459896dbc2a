/*
 * Drives start-up from one coroutine launched in Awake. It waits until the checker reports a
 * network, starts the main scene's load with activation held back, fills the bar, then releases
 * the load and waits for it to end.
 */
#include "flow/loading/LoadingScene.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "flow/loading/InternetChecker.h"

void LoadingScene::Awake() { StartCoroutine(LoadMainScene(engine::Ref<LoadingScene>(this))); }

bool LoadingScene::IsReachable() const {
    const InternetChecker* checker = internetChecker.Get();
    return checker && checker->CheckStatus == CheckStatus::Reachable;
}

engine::Routine LoadingScene::LoadMainScene(engine::Ref<LoadingScene> self) {
    co_await engine::WaitForEndOfFrame{};
    if (!self) co_return;
    if (!self->internetChecker) engine::Debug::LogError("LoadingScene: no internet checker is set; the game cannot start.");
    co_await engine::WaitUntil{[self] { return !self || self->IsReachable(); }};
    if (!self) co_return;

    self->realprogress = 0.0f;
    self->SetProgress(0.0f);
    engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(kMainSceneName);
    load.SetAllowSceneActivation(false);
    // The uncapped realprogress ends the loop after about 100 steps of 0.01, while the bar stops
    // at 0.6 after about 60. The waits add up to about a second at least, however quickly the
    // scene loads.
    while (self && self->realprogress <= 1.0f) {
        if (auto* bar = self->slider.Get()) bar->SetValue(self->progress());
        self->realprogress += 0.01f;
        self->SetProgress(self->progress() + 0.01f);
        co_await engine::WaitForSeconds{0.01f};
    }
    while (!load.isDone()) {
        load.SetAllowSceneActivation(true);
        co_await engine::NextFrame{};
    }
    if (load.failed())
        engine::Debug::LogError("LoadingScene: the scene '" + std::string(kMainSceneName) + "' did not load: " + load.error());
}
