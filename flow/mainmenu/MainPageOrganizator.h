#pragma once
// The main page's request queue: everything the menu shows on its own initiative (tutorials, the
// rank-up ceremony, the login calendar, popups) waits here so that exactly one element is on screen
// at a time, each when its moment has come. The element shown reports its end, then the next starts.
#include <cstdint>
#include <deque>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "flow/mainmenu/OrderType.h"
#include "flow/popups/PopupType.h"
#include "flow/narrator/TutorialTypes.h"

namespace engine {
class GameObject;
}  // namespace engine
class DailyAttendanceController;

class MainPageOrganizator : public Singleton<MainPageOrganizator> {
public:
    // Editor-set.
    std::vector<engine::Ref<engine::GameObject>> closeBefore;  // all hidden before a tutorial or popup
    engine::Ref<DailyAttendanceController> dailyAttendanceController;

    std::deque<OrderType> mainQueue;
    std::deque<TutorialTypes> tutorialQueue;  // one entry per Tutorial order
    std::deque<PopupType> popupQueue;         // one entry per Popup order
    // Repeated requests show once.
    bool rankUpQueue = false;
    bool dailyRewardQueue = false;
    OrderType currentPopup = OrderType::Island;
    // From taking an order off the queue until its end is reported.
    bool mainpageInUse = false;

    void SendTutorialRequest(TutorialTypes type);
    void SendRankUpRequest();
    // One Rankup order for every ceremony the save owes and the queue does not hold yet: after a
    // grant, after a level (a level load empties the queue) and at start-up.
    void FileOwedRankUps();
    void SendDailyRewardOpenRequest();
    void SendPopupRequest(PopupType type, bool overrideIsHomePage);

    // The end report of the element on screen. Taken only while an element is shown, once: a
    // second report (a double-tapped close) or one while nothing is shown is logged and ignored.
    void OnActivePopupEnded();
    // The same, from an element that knows its kind: ignored unless that kind is on screen.
    void OnActivePopupEnded(OrderType shownKind);
    // The same for one tutorial: ignored unless that tutorial is the one on screen.
    void OnActivePopupEnded(TutorialTypes shownTutorial);

    void CloseAll();
    // Back to idle. A run still waiting for its moment is cancelled, so nothing it held back
    // appears later (in a level) and no two runs overlap.
    void ResetAll();
    int32_t GetMainQueueCount() const { return static_cast<int32_t>(mainQueue.size()); }

    // An element is on screen and its end not yet reported.
    bool IsShowing() const { return _showing; }

    void Awake() override;

private:
    void StartRun(bool overrideIsHomePage);
    void HideCloseBefore();
    // Shows the order's element; false when it has nothing to show.
    bool ShowTutorial(TutorialTypes kind);
    void ShowPopupOrder(bool overrideIsHomePage);
    bool ShowDailyReward();
    void EndReported();
    static engine::Routine DequeueCor(engine::Ref<MainPageOrganizator> self, uint64_t run, bool overrideIsHomePage);

    uint64_t _lastRun = 0;
    uint64_t _activeRun = 0;  // the run allowed to act; 0 when none
    bool _showing = false;
    TutorialTypes _shownTutorial = TutorialTypes::CrimeBoard;
};
