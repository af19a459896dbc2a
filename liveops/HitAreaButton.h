#pragma once
// The hold area over the island: while the finger stays down one badge leaves for the current
// area's building every fireRateMs; each landing pays one badge, and the paid price completes the
// area with its cups and gold.
#include <memory>

#include "core/runtime/Singleton.h"
#include "core/timers/DelayTask.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace IslandSpace {

class IslandManager;

class HitAreaButton : public Singleton<HitAreaButton>, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // The paid count while an area is being closed: no press reaches it.
    static constexpr int32_t kClosing = 999999;

    engine::Ref<IslandManager> islandManager;
    engine::Ref<engine::RectTransform> cupImageHolder;
    engine::Ref<engine::UIText> cupTxt;
    engine::Ref<engine::GameObject> tutorialHand;
    engine::Ref<engine::GameObject> tutorialTextObj;
    int32_t fireRateMs = 40;
    float pressScaleAmount = 0.8f;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    engine::Tween _buttonTween;
    engine::Tween _imageTween, _shakeTween2;
    bool _readyForScale = true;
    bool isReady = false;
    bool isPressing = false;
    bool isTutorialClosed = false;
    std::shared_ptr<Zelta::Utils::DelayTask> closeTutorialTask;

    int32_t FakeGiven() const { return _fakeGiven; }
    void SetFakeGiven(int32_t value) { _fakeGiven = value; }
    bool IsReady() const { return isReady; }
    // false cancels the send loop and springs the badge button back.
    void SetIsReady(bool value);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // The press itself (also run again when an area closes under a finger still down).
    void Press();
    void CancelFiring();
    // One badge toward the current area.
    void ExecuteSendLogic(IslandManager& manager);
    // A badge landed: effects, progress, completion.
    void OnItemComplete(int32_t data);
    void OnRewardsComplete(int32_t data);
    void OnCupsGiven(int32_t data);
    // Whether a send loop runs.
    bool IsFiring() const { return _cts != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartFiringAsync(engine::CancellationToken token);
    void PlayVisualEffects(IslandManager& manager);
    void UpdateBuildingProgress(IslandManager& manager);
    void CheckCompletion(IslandManager& manager);
    void SpringBack();
    void ShakeCup(engine::Tween& into);
    int32_t _fakeGiven = 0;
};

}  // namespace IslandSpace
