/*
 * Each accepted request starts a coroutine that waits for the home tab, shows the chosen popup and
 * waits until an end report clears isPopupRunning. Runs are numbered and _activeRun names the
 * valid one, so an outdated coroutine stops when it wakes. End reports are passed on to the
 * MainPageOrganizator queue.
 */
#include "flow/popups/PopupManager.h"

#include "core/runtime/ZeltaLogger.h"
#include "engine/objects/GameObject.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"

using Zelta::Utils::ZeltaLogger;

namespace {
constexpr int32_t kHomeTab = 2;

// Without a tab bar there is no other tab to wait out.
bool HomeTabSelected() {
    HomeLayoutManager* tabs = HomeLayoutManager::instance();
    return !tabs || tabs->SelectedButtonIndex() == kHomeTab;
}

void ReportToQueue() {
    if (MainPageOrganizator* queue = MainPageOrganizator::instance()) queue->OnActivePopupEnded(OrderType::Popup);
}
}  // namespace

void PopupManager::Awake() {
    Singleton<PopupManager>::Awake();
    isPopupRunning = false;
    for (PopupData& data : popups) {
        engine::GameObject* object = data.popupObject.Get();
        IPopup* popup = object ? object->GetComponent<IPopup>() : nullptr;
        // A failed lookup leaves a null reference in the entry.
        data.iPopup = engine::Ref<IPopup>(popup);
        if (!popup) ZeltaLogger::LogError("There is a wrong referencing", this);
    }
}

void PopupManager::SendPopupRequest(PopupType popupType, bool overrideIsHomePage) {
    for (const PopupData& data : popups)
        if (data.popupType == popupType) currentPopup = data.iPopup;
    if (isPopupRunning) return;
    // A new number retires a run still waiting for the home tab: if run 4 waits and run 5 starts,
    // 4 stops on waking.
    _activeRun = ++_lastRun;
    StartCoroutine(PopupDequeueCor(engine::Ref<PopupManager>(this), _activeRun, overrideIsHomePage));
}

void PopupManager::CancelWaiting() {
    if (isPopupRunning) return;
    // Runs count from 1, so 0 matches none of them and the waiting coroutine ends.
    _activeRun = 0;
    currentPopup.Reset();
}

void PopupManager::OnActivePopupEnded() {
    PopupManager* registry = instance();
    if (registry) {
        if (!registry->isPopupRunning) {
            ZeltaLogger::Log("[Popup] A second end report of a popup is ignored.");
            return;
        }
        // Cleared before the report, since the queue may request the next popup inside it and
        // SendPopupRequest turns back while the flag is set.
        registry->isPopupRunning = false;
    }
    ReportToQueue();
}

void PopupManager::OnActivePopupEnded(const IPopup& endedPopup) {
    PopupManager* registry = instance();
    if (registry && (!registry->isPopupRunning || registry->_shownPopup.Get() != &endedPopup)) {
        ZeltaLogger::Log("[Popup] An end report from a popup that is not on screen is ignored.");
        return;
    }
    OnActivePopupEnded();
}

engine::Routine PopupManager::PopupDequeueCor(engine::Ref<PopupManager> self, uint64_t run, bool overrideIsHomePage) {
    if (!overrideIsHomePage && !HomeTabSelected()) {
        const engine::WaitUntil wait1{[] { return HomeTabSelected(); }};
        co_await wait1;
        if (!self || self->_activeRun != run) co_return;
    }
    IPopup* popup = self->currentPopup.Get();
    if (!popup) {
        // Nothing registered for that type: the queue's order shows nothing.
        ReportToQueue();
        co_return;
    }
    self->isPopupRunning = true;
    // Kept apart from currentPopup, which a request can change while this popup is on screen; end
    // reports are compared with this one.
    self->_shownPopup = self->currentPopup;
    popup->ShowPopup();
    // A later run (the next popup, started from this one's end report) takes over.
    const engine::WaitUntil wait2{[self, run] { return !self || self->_activeRun != run || !self->isPopupRunning; }};
    co_await wait2;
    if (!self || self->_activeRun != run) co_return;
    co_await engine::NextFrame{};
    if (!self || self->_activeRun != run) co_return;
    // Reached only by the run that is still valid; an older one would wipe the choice of its
    // successor.
    self->currentPopup.Reset();
}
