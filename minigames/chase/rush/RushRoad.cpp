/*
 * Leapfrogs road tiles in front of the player's car and turns the fleeing car's position into the
 * fill of the progress bar. Both managers work in FixedUpdate from live car positions. The road's
 * state is one count of tiles moved so far, which gives both the next threshold and the next tile,
 * while the bar depends on a start and an end that are recorded once.
 */
#include "minigames/chase/rush/RushRoad.h"

#include "core/localization/Localizator.h"
#include "engine/objects/Transform.h"
#include "engine/render/TextMeshPro.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

namespace RushLevel2 {

void RoadManager::Reseting() {
    counter = 0;
    for (size_t i = 0; i < roads.size(); ++i)
        if (engine::Transform* tile = roads[i].Get()) {
            engine::Vector3 p = tile->localPosition();
            p.z = kFirstTile + kTileLength * static_cast<float>(i);
            tile->SetLocalPosition(p);
        }
}

// With four tiles, at z 72 tile 0 jumps from -15 to 273, one length past tile 3 at 201; at z 144
// tile 1 goes to 345. At most one tile moves per step.
void RoadManager::FixedUpdate() {
    const engine::Transform* car = player.Get();
    if (!car || roads.empty()) return;
    if (car->position().z < kTileLength * static_cast<float>(counter + 1)) return;
    if (engine::Transform* tile = roads[static_cast<size_t>(counter) % roads.size()].Get()) {
        engine::Vector3 p = tile->localPosition();
        p.z = zStart + kTileLength * static_cast<float>(counter);
        tile->SetLocalPosition(p);
    }
    ++counter;
}

// The first call wins, whether from Start or a reset, so a later reset with the car mid-road
// cannot shift the range.
void UIManager::Record() {
    if (recorded_) return;
    if (const engine::Transform* car = enemyCar.Get()) startZ = car->position().z;
    if (const engine::Transform* finish = finishPoint.Get()) endZ = finish->position().z;
    recorded_ = true;
}

float UIManager::Progress() const {
    const engine::Transform* car = enemyCar.Get();
    // A finish at the start would divide by zero: the bar stays empty.
    if (!car || endZ == startZ) return 0.0f;
    return (car->position().z - startZ) / (endZ - startZ);
}

void UIManager::Reseting() {
    Record();
    if (auto* text = tutorialInfo.Get()) text->SetText(Localizator::Localize(kTutorialId, ""));
    if (auto* text = tapToPlay.Get()) text->SetText(Localizator::Localize(kTapToPlayId, ""));
    if (auto* text = swipe.Get()) text->SetText(Localizator::Localize(kSwipeId, ""));
    if (auto* text = suspect.Get()) text->SetText(Localizator::Localize(kSuspectId, ""));
    if (auto* text = catching.Get()) text->SetText(Localizator::Localize(kCatchingId, ""));
}

void UIManager::FixedUpdate() {
    if (auto* bar = finishBar.Get()) bar->SetFillAmount(Progress());
}

}  // namespace RushLevel2
