/*
 * Opens and closes the rank page and runs the first-time steps tied to it. Opening sends one
 * analytics event and one narrator message, and the first closing asks the main page's queue for
 * the island tutorial after a short delay. Saved flags keep these steps from repeating, while
 * HomeLayoutManager::PopupIsOpen follows the page on every opening and closing.
 */
#include "progression/RoadMapUIController.h"

#include "core/timers/TimerUtils.h"
#include "engine/objects/GameObject.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/narrator/CaptainController.h"
#include "persistence/DataModel.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::DataModel;

namespace {
constexpr int32_t kTextRankPageLine = 900;
}

void RoadMapUIController::OnButtonOpen() {
    HomeLayoutManager::PopupIsOpen = true;
    gameObject().SetActive(true);
    // The narrator flag is saved at the end of the first full pass, so later openings stop here
    // with the page already shown.
    if (DataModel::IsCaptainShowedRoadMap().Value()) return;
    if (!DataModel::FtueMainRoadmapShow().Value()) {
        DataModel::FtueMainRoadmapShow().SetValue(true);
        AmplitudeManager::SendFTUEEvent(6, "Rank Page", 1, "rank_page_open", false);
    }
    if (CaptainController* captain = CaptainController::instance()) {
        captain->SkipCaptainWhenTutorial();
        captain->SendCaptainMessage(kTextRankPageLine, CaptainPose::Pointing, true, -550.0f, 0.0f);
    }
    DataModel::IsCaptainShowedRoadMap().SetValue(true);
}

void RoadMapUIController::OnButtonClose() {
    if (engine::GameObject* quest = questButton.Get()) quest->SetActive(true);
    HomeLayoutManager::PopupIsOpen = false;
    gameObject().SetActive(false);
    if (DataModel::MainPageIslandTutorialShowed().Value()) return;
    DataModel::MainPageIslandTutorialShowed().SetValue(true);
    // The flag above is saved when the delay starts, not when the tutorial shows. The callback
    // captures nothing and looks the queue up when it fires, so it does not depend on this page.
    delayTask = Zelta::Utils::TimerUtils::Delay(0.25f);
    delayTask->OnComplete([] {
        if (MainPageOrganizator* queue = MainPageOrganizator::instance()) {
            // The page is opened from the roadmap tutorial; its report ends only that tutorial while
            // it is still on screen, never a later tutorial, popup or ceremony the queue has shown.
            queue->OnActivePopupEnded(TutorialTypes::RoadMap);
            queue->SendTutorialRequest(TutorialTypes::Island);
        }
    });
}

void RoadMapUIController::OnDestroy() {
    if (delayTask) delayTask->Dispose();
}
