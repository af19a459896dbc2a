/*
 * Closes the panel and sends the player to the home tab when the go button is clicked.
 */
#include "flow/narrator/SkinFocuser.h"

#include "core/runtime/ZeltaLogger.h"
#include "engine/objects/GameObject.h"
#include "flow/mainmenu/HomeLayoutManager.h"

namespace {
constexpr int32_t kHomeTab = 2;
}  // namespace

void SkinFocuser::Awake() { instance = this; }

void SkinFocuser::OnGoButtonClick() {
    // The panel closes first, so it goes away even when no tab bar is found.
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
    HomeLayoutManager* tabs = homeLayout.Get();
    if (!tabs) tabs = HomeLayoutManager::instance();
    if (!tabs) {
        Zelta::Utils::ZeltaLogger::LogWarning("SkinFocuser: no tab bar; the home tab is not selected.", this);
        return;
    }
    tabs->OnButtonFirePageClick(kHomeTab);
    tabs->OnButtonClick(kHomeTab);
}
