/*
 * Picks the first screen from the saved progress: the level and chase values are tested first,
 * then the selection flag. Whichever branch runs, the splash object is then switched off. The
 * banner is requested on every path, also when firstOpen skips the decision.
 */
#include "flow/loading/SplashScreen.h"

#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "flow/loading/CharacterSelection.h"
#include "flow/levels/LevelManager.h"
#include "persistence/DataModel.h"
#include "services/ads/AdManager.h"

using Zelta::Events::ZeltaBus;
using ZeltaSDK::DataModel;

void SplashScreen::OnAnimationComplete() {
    if (!firstOpen) {
        // Either value alone is enough, and neither depends on the selection flag.
        if (DataModel::CurrentLevel().Value() != 0 || DataModel::EnteredChaseLevel().Value()) {
            if (auto* chooser = selection.Get()) chooser->SetActive(false);
            ZeltaBus::Publish(kFirstLoadRewarded);
        } else if (DataModel::CharacterSelectionEnded().Value()) {
            // The event is handed to LoadLevel as its callback here, whereas the branch above
            // publishes it at once.
            if (auto* levels = levelManager.Get())
                levels->LoadLevel([] { ZeltaBus::Publish(kFirstLoadRewarded); });
            else
                engine::Debug::LogError("SplashScreen: no level manager is set; the first level cannot start.", this);
        } else {
            ZeltaBus::Publish(Zelta::Events::MenuEvents::HIDE_MAINMENU);
            if (auto* home = homeLayout.Get()) home->SetActive(false);
            if (auto* chooser = selection.Get()) {
                chooser->SetActive(true);
                chooser->StartSelection();
            } else {
                engine::Debug::LogError("SplashScreen: no character selection is set.", this);
            }
        }
        gameObject().SetActive(false);
    }
    ZeltaSDK::AdManager::ShowBanner();
}
