#pragma once
// The main page's popup registry: shows one IPopup at a time, on the home tab, for the request queue.
#include <cstdint>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "flow/popups/IPopup.h"
#include "flow/popups/PopupData.h"
#include "flow/popups/PopupType.h"

class PopupManager : public Singleton<PopupManager> {
public:
    std::vector<PopupData> popups;  // editor-set
    // A popup is on screen.
    bool isPopupRunning = false;
    // The popup chosen by the last request.
    engine::Ref<IPopup> currentPopup;

    void Awake() override;

    // Picks the registered popup of that type (the last match) and, unless one is on screen, shows
    // it; without the override only once the home tab is selected.
    void SendPopupRequest(PopupType popupType, bool overrideIsHomePage);
    // A popup waiting for the home tab is not shown any more.
    void CancelWaiting();

    // The popup on screen closed: the registry is free again and the request queue goes on. Static
    // so that a popup can report its end even when the registry is not in the scene. Only the
    // first report of a shown popup reaches the queue.
    static void OnActivePopupEnded();
    // The same from a popup that names itself: taken only while that popup is the one on screen,
    // so a double-tapped close cannot end the popup shown after it.
    static void OnActivePopupEnded(const IPopup& endedPopup);

private:
    static engine::Routine PopupDequeueCor(engine::Ref<PopupManager> self, uint64_t run, bool overrideIsHomePage);

    engine::Ref<IPopup> _shownPopup;
    uint64_t _lastRun = 0;
    uint64_t _activeRun = 0;
};
