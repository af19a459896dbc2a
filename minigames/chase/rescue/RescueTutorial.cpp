/*
 * Runs a level that is won by knocking down dummies. Enabling the component resets the count,
 * stands the dummies up and starts the hint timer; OnPuppetDown then counts the falls and reports
 * the win to the level manager.
 */
#include "minigames/chase/rescue/RescueTutorial.h"

#include "core/timers/MHelper.h"
#include "engine/objects/GameObject.h"
#include "minigames/chase/rescue/RescueDummy.h"
#include "minigames/chase/rescue/RescueLevelManager.h"
#include "persistence/DataModel.h"
#include "services/analytics/AmplitudeManager.h"

namespace Rescue {

void RescueTutorial::OnLevelStart() {
    downPuppetCount = 0;
    engine::Ref<RescueTutorial> self(this);
    StartCoroutine(MHelper::DelayedAction(kHintDelay, [self] {
        if (!self) return;
        auto& finished = ZeltaSDK::DataModel::FtueShooterTutorialFinished();
        // The stored flag lets the analytics event go out only the first time the hint comes up.
        if (!finished.Value()) {
            AmplitudeManager::SendFTUEEvent(11, "Swat Level 1", 2, "swat_level_1_hold_shoot_tutorial", true);
            finished.SetValue(true);
        }
        if (engine::GameObject* hint = self->canvasObject.Get()) hint->SetActive(true);
    }));
    for (const auto& dummy : dummies)
        if (RescueDummy* d = dummy.Get()) d->ResetDummy();
}

void RescueTutorial::OnPuppetDown() {
    if (engine::GameObject* hint = canvasObject.Get()) hint->SetActive(false);
    ++downPuppetCount;
    // The count runs 1, 2, 3, and 3 is the first value to pass this test.
    if (downPuppetCount > 2) LevelCompleted();
}

void RescueTutorial::LevelCompleted() {
    if (RescueLevelManager* level = lvManager.Get()) level->LevelCompleted(true);
}

}  // namespace Rescue
