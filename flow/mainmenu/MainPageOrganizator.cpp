/*
 * Requests put an order on mainQueue, with its payload in tutorialQueue, popupQueue or a flag, and
 * start a coroutine run when the page is idle. The run takes orders from the front, waits until
 * the screen suits that kind, shows one element and ends. The element's end report then frees the
 * page and starts a new run for the next order. Runs are numbered and only the one matching
 * _activeRun may act, so changing that number cancels a run that is still waiting. With the queue
 * empty the main menu is announced again, unless a level chase or a rank-up is going on.
 */
#include "flow/mainmenu/MainPageOrganizator.h"

#include <algorithm>
#include <string>

#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/runtime/ZeltaLogger.h"
#include "core/tolvi/Helper.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "flow/levels/EndGameSelection.h"
#include "flow/result/FailPanelManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/narrator/CaptainController.h"
#include "flow/narrator/MainPageTutorials.h"
#include "flow/narrator/TutorialFocuser.h"
#include "flow/popups/PopupManager.h"
#include "flow/result/SuccessPanelManager.h"
#include "liveops/BombUIManager.h"
#include "liveops/DailyAttendanceController.h"
#include "liveops/ShooterUIManager.h"
#include "persistence/DataModel.h"
#include "progression/QuestSystem.h"
#include "progression/RoadMapUIController.h"
#include "progression/RankUpManager.h"

using Zelta::Events::MenuEvents;
using Zelta::Events::ZeltaBus;
using Zelta::Utils::ZeltaLogger;
using ZeltaSDK::DataModel;

namespace {
bool ResultPanelOpen() { return SuccessPanelManager::IsOpen || FailPanelManager::IsOpen; }

// Without a main page there is nothing to wait for.
bool HomeButtonsActive() {
    MainPageManager* page = MainPageManager::instance();
    return !page || page->HomeButtonsActive;
}

// With no level manager the context counts as 0, the value that lets ceremonies and the operation
// lists' tutorials through.
int32_t GameContext() {
    LevelManager* levels = LevelManager::instance();
    return levels ? levels->game_context : 0;
}

// Serves list types that offer a static instance() and a shooterPanelObj. A missing list or panel
// counts as closed, so a wait on it cannot hang.
template <class List>
bool ListOpen() {
    const List* list = List::instance();
    const engine::GameObject* panel = list ? list->shooterPanelObj.Get() : nullptr;
    return panel && panel->activeInHierarchy();
}

// A page that a tutorial's focused button opened (the roadmap, the quests, a mission list) is
// still up: the next element waits for it to close, so that one thing is on screen at a time.
bool MenuPanelOpen() {
    // The roadmap counts as open as soon as an object of its type is found; the quests and the
    // lists need a panel that is active in the hierarchy.
    if (engine::FindObjectOfType<RoadMapUIController>()) return true;
    if (const ZeltaSDK::QuestSystem* quests = engine::FindObjectOfType<ZeltaSDK::QuestSystem>())
        if (const engine::GameObject* panel = quests->newQuestPanel.Get(); panel && panel->activeInHierarchy()) return true;
    return ListOpen<BombUIManager>() || ListOpen<ShooterUIManager>();
}

bool MayShowNow() { return !ResultPanelOpen() && !MenuPanelOpen(); }

// Something else on screen (a page, a popup) lies over the tutorial's button: the overlay would
// darken the way out of it and point at a button no tap can reach. The overlay and the narrator
// sit above everything by design and do not count; a button on another tab does not either, as
// the focus itself brings the home tab up.
bool TargetCovered(TutorialTypes kind) {
    // A missing tutorial table, entry or button gives false, so the waiting run goes on instead of
    // waiting for a button that is not there.
    const MainPageTutorials* tutorials = MainPageTutorials::instance();
    const auto index = static_cast<size_t>(kind);
    // The cast makes a negative kind a huge index, so this one comparison covers both ends of the
    // range.
    if (!tutorials || index >= tutorials->tutorials.size()) return false;
    const engine::Button* button = tutorials->tutorials[index].tutorialButton.Get();
    if (!button || !button->gameObject().activeInHierarchy()) return false;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&button->gameObject().transform());
    const engine::Vector3 at = rect ? rect->WorldCenter() : button->gameObject().transform().position();
    const TutorialFocuser* overlay = TutorialFocuser::Instance();
    const CaptainController* captain = CaptainController::instance();
    // The first hit that belongs to neither the overlay nor the narrator decides. With hits
    // overlay, popup, button, the overlay is skipped and the popup, unrelated to the button, gives
    // true.
    for (const engine::RaycastResult& hit : engine::EventSystem::RaycastScreenPoint({at.x, at.y})) {
        const engine::GameObject* top = hit.gameObject.Get();
        if (!top) continue;
        if (overlay && top->IsChildOf(overlay->gameObject())) continue;
        if (captain && top->IsChildOf(captain->gameObject())) continue;
        // A child of the button, such as its label, or a parent that holds it does not count as a
        // cover.
        return !top->IsChildOf(button->gameObject()) && !button->gameObject().IsChildOf(*top);
    }
    return false;
}

// Rank-up ceremonies need context 0 besides a free screen, so one requested during a level waits
// in the run.
bool CeremonyMayStart() { return GameContext() == 0 && MayShowNow(); }
}  // namespace

void MainPageOrganizator::Awake() { Singleton<MainPageOrganizator>::Awake(); }

// The order and its payload are pushed together and before StartRun, so the run finds both and the
// two queues stay in step.
void MainPageOrganizator::SendTutorialRequest(TutorialTypes type) {
    mainQueue.push_back(OrderType::Tutorial);
    tutorialQueue.push_back(type);
    if (!mainpageInUse) StartRun(false);
}

// The flag lets a request show once even when the save owes no ceremony.
void MainPageOrganizator::SendRankUpRequest() {
    rankUpQueue = true;
    mainQueue.push_back(OrderType::Rankup);
    if (!mainpageInUse) StartRun(false);
}

// Counts the Rankup orders in the queue plus the one already taken off it, then files the
// difference. With 3 owed, 1 queued and 1 on screen, filed starts at 2 and one order is added;
// calling this again adds none.
void MainPageOrganizator::FileOwedRankUps() {
    int32_t filed = static_cast<int32_t>(std::count(mainQueue.begin(), mainQueue.end(), OrderType::Rankup));
    if (mainpageInUse && currentPopup == OrderType::Rankup) ++filed;
    for (int32_t owed = DataModel::RankUpCeremoniesOwed().Value(); filed < owed; ++filed) SendRankUpRequest();
}

void MainPageOrganizator::SendDailyRewardOpenRequest() {
    dailyRewardQueue = true;
    mainQueue.push_back(OrderType::DailyReward);
    if (!mainpageInUse) StartRun(false);
}

// The override reaches the popup only when this request starts the run. While the page is in use
// it is not stored, and the popup shows later without it.
void MainPageOrganizator::SendPopupRequest(PopupType type, bool overrideIsHomePage) {
    mainQueue.push_back(OrderType::Popup);
    popupQueue.push_back(type);
    if (!mainpageInUse) StartRun(overrideIsHomePage);
}

// While a run waits for its moment, mainpageInUse is true but _showing is false. Accepting a
// report then would cancel that run and lose the order it has already taken off the queue.
void MainPageOrganizator::OnActivePopupEnded() {
    if (!_showing) {
        ZeltaLogger::Log("[MainPage] An end report while nothing of the queue is on screen is ignored.");
        return;
    }
    EndReported();
}

// Comparing the kind keeps a late report of the previous element from ending the one that followed
// it.
void MainPageOrganizator::OnActivePopupEnded(OrderType shownKind) {
    if (!_showing || currentPopup != shownKind) {
        ZeltaLogger::Log("[MainPage] An end report from an element that is not on screen is ignored.");
        return;
    }
    EndReported();
}

void MainPageOrganizator::OnActivePopupEnded(TutorialTypes shownTutorial) {
    if (!_showing || currentPopup != OrderType::Tutorial || _shownTutorial != shownTutorial) {
        ZeltaLogger::Log("[MainPage] An end report from a tutorial that is not on screen is ignored.");
        return;
    }
    EndReported();
}

// Also called by the run itself when the queue is empty, and by ShowPopupOrder when there is no
// registry. The state is cleared before StartRun, which sets _activeRun anew.
void MainPageOrganizator::EndReported() {
    _showing = false;
    mainpageInUse = false;
    _activeRun = 0;
    if (!mainQueue.empty()) {
        StartRun(false);
        return;
    }
    // While either flag is set the menu is not announced, although the queue is idle again.
    const EndGameSelection* chase = EndGameSelection::instance();
    const RankUpManager* rankUp = RankUpManager::instance();
    if ((chase && chase->isInLevel) || (rankUp && rankUp->inRankUp)) return;
    ZeltaBus::Publish(MenuEvents::SHOW_MAINMENU);
}

void MainPageOrganizator::CloseAll() {
    ResetAll();
    HideCloseBefore();
}

void MainPageOrganizator::ResetAll() {
    mainQueue.clear();
    tutorialQueue.clear();
    popupQueue.clear();
    mainpageInUse = false;
    rankUpQueue = false;
    dailyRewardQueue = false;
    _showing = false;
    // _lastRun is kept, so numbers do not repeat: if run 4 is cancelled here, the next is 5, and 4
    // finds a mismatch when its wait ends.
    _activeRun = 0;
    // A popup handed over but still waiting for the home tab belongs to the cancelled run too.
    if (PopupManager* popups = PopupManager::instance()) popups->CancelWaiting();
}

// Index -1 matches no entry, so OpenOne opens none and hides the whole list. Empty entries are
// left out beforehand.
void MainPageOrganizator::HideCloseBefore() {
    std::vector<engine::GameObject*> objects;
    for (const auto& object : closeBefore) {
        if (object) objects.push_back(object.Get());
        else ZeltaLogger::LogWarning("[MainPage] A closeBefore entry is missing; it is skipped.", this);
    }
    TolviHelper::Helper::OpenOne(objects, -1);
}

// Taking a new number also withdraws the right to act from any earlier run. The coroutine gets a
// Ref, not a bare this, so it can notice after a wait that the object is gone.
void MainPageOrganizator::StartRun(bool overrideIsHomePage) {
    _activeRun = ++_lastRun;
    StartCoroutine(DequeueCor(engine::Ref<MainPageOrganizator>(this), _activeRun, overrideIsHomePage));
}

// False tells DequeueCor that nothing was shown and no end report will come, so it moves on to the
// next order itself.
bool MainPageOrganizator::ShowTutorial(TutorialTypes kind) {
    // The operation lists' tutorials make sense only on the main menu.
    if (GameContext() != 0 && (kind == TutorialTypes::Bomb || kind == TutorialTypes::Swat)) return false;
    MainPageTutorials* tutorials = MainPageTutorials::instance();
    if (!tutorials) {
        ZeltaLogger::LogWarning("[MainPage] No main-page tutorials; the tutorial is skipped.", this);
        return false;
    }
    // Both fields are set before the call, so an end report made during ShowTutorial is already
    // accepted.
    _showing = true;
    _shownTutorial = kind;
    tutorials->ShowTutorial(kind);
    return true;
}

// The caller must have checked that popupQueue is not empty; front() on an empty deque is
// undefined.
void MainPageOrganizator::ShowPopupOrder(bool overrideIsHomePage) {
    const PopupType type = popupQueue.front();
    popupQueue.pop_front();
    HideCloseBefore();
    if (type == PopupType::NotificationInfo) DataModel::ShowedNotifPopup().SetValue(true);
    _showing = true;
    // The registry reports the end, also when it has no popup of that type.
    if (PopupManager* popups = PopupManager::instance()) {
        popups->SendPopupRequest(type, overrideIsHomePage);
    } else {
        ZeltaLogger::LogWarning("[MainPage] No popup registry; the popup is skipped.", this);
        // Nobody else would report the end here. This may start the next run, so the calling run
        // must return right after ShowPopupOrder, as it does.
        EndReported();
    }
}

// Clearing the flag first makes further DailyReward orders in the queue pass without showing. The
// editor-set calendar takes precedence over the shared instance.
bool MainPageOrganizator::ShowDailyReward() {
    dailyRewardQueue = false;
    DailyAttendanceController* calendar = dailyAttendanceController.Get();
    if (!calendar) calendar = DailyAttendanceController::instance();
    if (!calendar) {
        ZeltaLogger::LogWarning("[MainPage] No login calendar; the daily reward is skipped.", this);
        return false;
    }
    _showing = true;
    calendar->OnOpenDailyAttendance();
    return true;
}

// In the switch, co_return after showing leaves the next step to the end report, while break means
// that nothing was shown and the loop takes the next order.
engine::Routine MainPageOrganizator::DequeueCor(engine::Ref<MainPageOrganizator> self, uint64_t run,
                                                bool overrideIsHomePage) {
    // An order that shows nothing ends at once and the run goes on with the next one.
    while (self && self->_activeRun == run) {
        if (self->mainQueue.empty()) {
            self->EndReported();
            co_return;
        }
        // Set before any wait, so requests that arrive meanwhile only join the queue and start no
        // second run.
        self->mainpageInUse = true;
        const OrderType order = self->mainQueue.front();
        self->mainQueue.pop_front();
        self->currentPopup = order;

        switch (order) {
            case OrderType::Tutorial: {
                if (self->tutorialQueue.empty()) break;
                if (ResultPanelOpen()) {
                    const engine::WaitUntil wait1{[] { return !ResultPanelOpen(); }};
                    co_await wait1;
                    // Needed after every wait: the object may have been destroyed or the run
                    // cancelled. self is tested first because the second test reads through it.
                    if (!self || self->_activeRun != run) co_return;
                }
                if (self->tutorialQueue.empty()) break;
                const TutorialTypes kind = self->tutorialQueue.front();
                self->tutorialQueue.pop_front();
                // Hidden before the cover test, so these objects do not count as lying over the
                // button.
                self->HideCloseBefore();
                if (!HomeButtonsActive() || MenuPanelOpen() || TargetCovered(kind)) {
                    // The kind is already off its queue, so the condition holds its own copy. All
                    // three parts must be true in the same check.
                    const engine::WaitUntil wait2{
                        [kind] { return HomeButtonsActive() && !MenuPanelOpen() && !TargetCovered(kind); }};
                    co_await wait2;
                    if (!self || self->_activeRun != run) co_return;
                }
                if (self->ShowTutorial(kind)) co_return;
                break;
            }
            case OrderType::Rankup: {
                // With neither a request nor an owed ceremony the order is dropped at once,
                // without waiting for the menu.
                if (!self->rankUpQueue && DataModel::RankUpCeremoniesOwed().Value() <= 0) break;
                if (!CeremonyMayStart()) {
                    const engine::WaitUntil wait3{[] { return CeremonyMayStart(); }};
                    co_await wait3;
                    if (!self || self->_activeRun != run) co_return;
                }
                // Two owed ceremonies are two orders; a repeated request without one shows once.
                if (!self->rankUpQueue && DataModel::RankUpCeremoniesOwed().Value() <= 0) break;
                // With two orders and none owed, the first clears the flag and the second breaks
                // off above. An order backed by an owed ceremony passes without the flag.
                self->rankUpQueue = false;
                RankUpManager* rankUp = RankUpManager::instance();
                if (!rankUp) {
                    ZeltaLogger::LogWarning("[MainPage] No rank-up ceremony; the rank-up is skipped.", self.Get());
                    break;
                }
                self->_showing = true;
                rankUp->RankUp();
                co_return;
            }
            case OrderType::Popup:
                if (self->popupQueue.empty()) break;
                // Popups wait here only for menu pages; an open result panel does not hold them
                // back, unlike tutorials and ceremonies.
                if (MenuPanelOpen()) {
                    const engine::WaitWhile wait4{[] { return MenuPanelOpen(); }};
                    co_await wait4;
                    if (!self || self->_activeRun != run) co_return;
                    if (self->popupQueue.empty()) break;
                }
                self->ShowPopupOrder(overrideIsHomePage);
                co_return;
            case OrderType::DailyReward:
                if (!self->dailyRewardQueue) break;
                if (MenuPanelOpen()) {
                    const engine::WaitWhile wait5{[] { return MenuPanelOpen(); }};
                    co_await wait5;
                    if (!self || self->_activeRun != run) co_return;
                    // Checked again because the flag may have been cleared during the wait.
                    if (!self->dailyRewardQueue) break;
                }
                if (self->ShowDailyReward()) co_return;
                break;
            case OrderType::Island:
                break;
        }
        // The next order starts as a fresh run would: without the home-page override.
        overrideIsHomePage = false;
    }
}
