#pragma once
// The seat puzzle's root, an operation level of the stadium mission list: plays one sub-level per
// load, picked by the persisted sub-level counter (0 to L-1 once, then 2 to L-1 over and over),
// and reports its result through the operation panels. A win raises both stadium counters.
#include <cstdint>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class SelectiveManager;
class StadiumJamLevelManager;
class StadiumJamPoolSystem;
class StadiumJam_UIManager;

class StadiumJamManager : public engine::Behaviour, public ILevel, public ILevelStatus {
public:
    static constexpr float kWideViewSize = 14.5f;
    static constexpr float kViewSize = 13.0f;
    static constexpr float kSuccessDelay = 1.0f;
    static constexpr float kFailDelay = 2.0f;
    static inline const char* const kLevelName = "Stadium";

    engine::Ref<engine::Camera> levelCamera;
    engine::Ref<engine::Camera> detectionCamera;
    engine::Ref<StadiumJamLevelManager> levelManager;
    engine::Ref<StadiumJam_UIManager> uiManager;
    engine::Ref<SelectiveManager> selectiveManager;
    engine::Ref<StadiumJamPoolSystem> poolManager;
    bool isTest = false;
    int32_t levelIndex = 0;
    bool isStadiumJamInit = false;

    void OnEnable() override;
    void OnDisable() override;

    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override;
    void OnLevelRefresh() override {}
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override { return levelCamera.Get(); }

    void LevelSucces(float score);
    void LevelFail();
    void LevelReset() { OnLevelInit(); }
    void SetCamera(bool big);
    bool IsTest() const { return isTest; }

    // The sub-level a counter plays among `count`: 0..count-1 once, then 2..count-1 over and over
    // (with fewer than three, the counter wraps over all of them); -1 with none.
    static int32_t SubLevelFor(int32_t counter, int32_t count);

    std::string LevelStatusLine() const override;

private:
    void SendEvent(bool isStart, const std::string& result) const;
};
