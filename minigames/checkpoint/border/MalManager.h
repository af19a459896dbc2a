#pragma once
// The contraband collection: once a hiding place is open one tap collects every piece; each flies
// as an icon of the pool to the counter, and the first to land opens the analysis panel.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Transform;
class UIText;
}  // namespace engine
class MalEvent;

class MalManager : public engine::Behaviour {
public:
    static constexpr float kIconFlight = 1.0f;
    static constexpr float kCamToToplama = 0.5f;
    static constexpr float kCamToKarar = 1.0f;

    // Editor-set.
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> malCountParent;
    engine::Ref<engine::UIText> malNumberText;
    std::vector<engine::Ref<engine::RectTransform>> malSpritePool;
    engine::Ref<engine::Transform> malSpriteEndPoint;
    engine::Ref<engine::GameObject> collectTutorial;
    engine::Vector3 _camToplamaPosition{-1.9102f, 0.8416f, -6.768f};
    engine::Vector3 _camToplamaRotation{19.899f, 0.0f, 0.0f};
    engine::Vector3 _camKararPosition{2.318f, 1.613f, -7.096f};
    engine::Vector3 _camKararRotation{20.0f, -77.914f, 0.0f};

    // The first live manager; never cleared.
    static MalManager* instance();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Init(std::vector<engine::Ref<MalEvent>> mallar, engine::Vector3 camToplamaPosition, engine::Vector3 camToplamaRotation);
    void SetCamToToplama(std::function<void()> callback);
    void SendMalSprite(engine::Vector3 worldPosition);
    void SetMalCount();
    void ShowAnalyzePanel();

    int32_t TotalMalNumber() const { return _malLen; }
    void SetStartCollecting(bool value);
    bool StartCollecting() const { return _startCollecting; }
    // What the console shows: pieces counted, and whether a tap is awaited.
    int32_t CollectedCount() const { return _totalMalNumber; }
    bool CanDown() const { return _canDown; }
    int32_t MalSpriteSira() const { return _malSpriteSira; }

private:
    bool AnyPieceActive() const;

    int32_t _malSpriteSira = 0;
    std::vector<engine::Tween> _malSpriteTweens;
    std::vector<bool> _inFlight;
    int32_t _totalMalNumber = 0;
    std::vector<engine::Ref<MalEvent>> _mallar;
    bool _startCollecting = false;
    bool _canDown = false;
    int32_t _malLen = 0;
};
