#pragma once
// The car rush's endless road (tiles recycled ahead of the police car) and its texts and progress bar.
#include <vector>

#include "core/tolvi/IResetable.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Image;
class Transform;
class UIText;
class TextMeshPro;
}  // namespace engine

namespace RushLevel2 {

class RoadManager : public engine::Behaviour, public TolviHelper::IResetable {
public:
    static constexpr float kTileLength = 72.0f;
    static constexpr float kFirstTile = -15.0f;

    std::vector<engine::Ref<engine::Transform>> roads;
    engine::Ref<engine::Transform> player;
    float zStart = 273.0f;  // kFirstTile + kTileLength x the number of tiles: seamless
    int counter = 0;

    void Reseting() override;
    void FixedUpdate() override;
};

class UIManager : public engine::Behaviour, public TolviHelper::IResetable {
public:
    static constexpr int32_t kTutorialId = 765;
    static constexpr int32_t kTapToPlayId = 8;
    static constexpr int32_t kSwipeId = 9;
    static constexpr int32_t kSuspectId = 5;
    static constexpr int32_t kCatchingId = 6;

    engine::Ref<engine::Image> finishBar;
    engine::Ref<engine::Transform> enemyCar;
    engine::Ref<engine::Transform> finishPoint;
    engine::Ref<engine::UIText> tutorialInfo;
    engine::Ref<engine::UIText> tapToPlay;
    engine::Ref<engine::UIText> swipe;
    engine::Ref<engine::TextMeshPro> suspect;
    engine::Ref<engine::UIText> catching;
    float startZ = 0.0f;
    float endZ = 1.0f;

    void Start() override { Record(); }
    void Record();
    void Reseting() override;
    void FixedUpdate() override;
    // The fleeing car's forward coordinate remapped from startZ..endZ to 0..1, unclamped.
    float Progress() const;

private:
    bool recorded_ = false;
};

}  // namespace RushLevel2
