#pragma once
// The main menu's bottom tab bar. It builds the buttons from the tab table, slides the selection
// marker under the selected button, shows exactly one page, fires each page's show and hide actions,
// tells the rest of the game whether the main menu proper (the home tab, 2) is in front, and keeps the
// island map scene loaded only while the island tab (3) is shown.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/ILocalizator.h"
#include "core/runtime/Singleton.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine
class LayoutButtonItem;

class HomeLayoutManager : public Singleton<HomeLayoutManager>, public ILocalizator {
public:
    static constexpr int32_t kInventoryTab = 1;
    static constexpr int32_t kHomeTab = 2;
    static constexpr int32_t kIslandTab = 3;
    static constexpr int32_t kLeaderboardTab = 4;
    static constexpr const char* kIslandScene = "IslandScene";
    static constexpr std::string_view kGoToLeaderboard = "island.on_go_to_leaderboard";
    // The bar's slots in design units: n - 1 unselected slots and one wider selected slot, plus the
    // margins, make the whole bar.
    static constexpr float kSelectedSlot = 600.0f;
    static constexpr float kUnselectedSlot = 415.0f;
    static constexpr float kBarMargins = 185.0f;

    // A menu popup is open over the home screen; written by the popups when they open and close.
    static inline bool PopupIsOpen = false;

    // One tab, in bar order.
    struct BottomItem {
        std::string name;
        int32_t localID = 0;  // text id of the label
        std::string icon;     // sprite
        bool isLocked = false;
        int32_t unlockLevel = 0;
        std::string lockMessage;
        engine::Ref<engine::RectTransform> page;
        std::vector<engine::Ref<engine::ScrollRect>> scrollRects;
        std::vector<engine::Ref<engine::Animator>> animators;
        engine::Event<> onPageShowing;
        engine::Event<> onPageUnShowing;
    };

    // Editor-set.
    std::vector<BottomItem> bottomItems;
    engine::Ref<engine::GameObject> lockPanel;       // hidden at initialisation and while a tutorial focuses a button
    engine::Ref<engine::GameObject> station;         // the police-station model, shown on the inventory tab
    engine::Ref<engine::GameObject> soccerFieldRef;  // shown on the home tab only
    engine::Ref<engine::RectTransform> contentParent;  // the buttons' container
    engine::Ref<engine::RectTransform> bottomSelecter;  // the selection marker
    engine::Ref<engine::RectTransform> sizeIdentifier;  // at the bar's far corner, to measure it
    // The island page's own title and loading line: they stand in while the island scene loads and
    // give way to its canvas once it is there.
    std::vector<engine::Ref<engine::GameObject>> islandLoadingTexts;
    // The buttons; looked up among the active children of the container when none are set.
    std::vector<engine::Ref<LayoutButtonItem>> _layoutButtonItems;

    // The bar's measured size, taken once.
    bool _isArranged = false;
    float _lastWidth = 0.0f;
    float _lastHeight = 0.0f;
    engine::Tween _bottomSelecterTwn;
    // The marker widths, set once.
    bool isSizeSetToSelecter = false;
    float _selectorWidth = 0.0f;
    float _unSelectorWidth = 0.0f;
    engine::Coroutine _initRoutine;
    // The page changed: the next OnButtonClick also fires the page's show action.
    bool _sayfaDegisti = false;
    bool _initialized = false;
    int32_t _selectedLoadedScene = 0;  // the tab last shown
    // The island watchdog.
    float checkTimer = 2.0f;
    float testTimer = 0.0f;
    // A tab has been selected once.
    bool started = false;

    int32_t SelectedButtonIndex() const { return _selectedButtonIndex; }
    void SetSelectedButtonIndex(int32_t value) { _selectedButtonIndex = value; }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Fires the current tab's hide action and the show action of `index`; then OnButtonClick(index)
    // selects it. The pair is how anything switches tabs.
    void OnButtonFirePageClick(int32_t index);
    // Selects the button `index` and places the marker under it.
    void OnButtonClick(int32_t index);
    void FireShowCallback(int32_t index);
    void FireUnShowCallback(int32_t index);
    // The way back from a level: the home tab in front with its page shown again (counters, XP bar,
    // badge, fly-ins), also when it was already the selected tab, as the switch pair would skip it.
    void ShowHomeTab();

    void InitButtons();
    // Measures the bar once, from the size identifier.
    void ArrangeChildren(engine::Transform* parent);
    void OnShow();
    void OnHomeScreenLayoutShow();
    // What depends on the level counter: the roadmap (rebuilt through the bus) and the stadium, bus
    // and tribune buttons' locks.
    void RefreshLevelViews();

    void SetLockPanel(bool value);
    // Hides the whole home layout when it is shown (the tank and helicopter chases do it).
    void Close();
    void SetPageAnimatorState(const BottomItem& item, bool state);
    // The scroll views of the selected tab's page off / on.
    void CloseScrools();
    void OpenScrools();

    // Screen pixels to bar units.
    float ConvertMousePosXForBottom(float x) const;
    float ConvertMousePosX(float x) const;
    float ConvertMousePosY(float y) const;

    // Sets the selected index to 0 without any visual change.
    void SetSeletedPage();
    void OnIslandOpenLeaderBoard();
    void ReLocalize() override;

private:
    static engine::Routine InitRoutine(engine::Ref<HomeLayoutManager> self);
    bool ValidTab(int32_t index) const;
    void OnIslandLoaded();
    void UnloadIsland();
    void SetIslandLoadingShown(bool shown);

    int32_t _selectedButtonIndex = 1;
};
