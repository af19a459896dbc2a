/*
 * Runs the main menu's tab bar and the pages behind it. Enabling the layout starts a routine that,
 * one frame later, fills the buttons, measures the bar and selects the home tab. A tab change has
 * two halves: OnButtonFirePageClick swaps the pages and OnButtonClick moves the highlight and
 * marker, in that order. _selectedButtonIndex follows the bar and _selectedLoadedScene follows the
 * page, and the latter decides whether the island scene may stay loaded.
 */
#include "flow/mainmenu/HomeLayoutManager.h"

#include <cmath>

#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/runtime/DebugUtils.h"
#include "core/runtime/MethodRef.h"
#include "engine/anim/Animator.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/GameSceneLoader.h"
#include "flow/mainmenu/LayoutButtonItem.h"
#include "flow/levels/LevelManager.h"
#include "liveops/BombUIManager.h"
#include "liveops/IslandManager.h"
#include "liveops/RaceEventManager.h"
#include "liveops/ShooterUIManager.h"
#include "minigames/stadium/TribuneUIManager.h"
#include "persistence/DataModel.h"
#include "services/ZeltaSDKManager.h"
#include "services/analytics/AmplitudeManager.h"

using Zelta::Events::MenuEvents;
using Zelta::Events::ZeltaBus;
using Zelta::Game::Utils::DebugUtils;

namespace {

bool IslandSceneLoaded() {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(HomeLayoutManager::kIslandScene);
    return scene && scene->isLoaded();
}

void SetGameContext(int32_t value) {
    if (LevelManager* levels = LevelManager::instance()) levels->game_context = value;
}

}  // namespace

void HomeLayoutManager::OnEnable() {
    // InitRoutine sets _initialized a frame after it starts, so an enable before then runs this
    // block again, and one after it does nothing.
    if (_initialized) return;
    if (ZeltaSDK::DataModel::CurrentLevel().Value() != 0) {
        if (const ZeltaSDKManager* sdk = ZeltaSDKManager::instance()) {
            const double seconds = (engine::DateTime::Now() - sdk->GetStartTime()).TotalSeconds();
            AmplitudeManager::SendBoostrapEvent(4, "pass_menu_completed", static_cast<float>(seconds));
        }
    }
    OnShow();
    // Every tab gets its showing event once here, not only the one in front.
    for (size_t i = 0; i < bottomItems.size(); ++i) bottomItems[i].onPageShowing.Invoke();
    if (ValidTab(kHomeTab)) SetPageAnimatorState(bottomItems[kHomeTab], true);
    if (auto* race = RaceEvent::RaceEventManager::instance()) race->Init();
}

// Subscribed from Start to OnDestroy rather than per enable, so switching the layout off does not
// end the subscription.
void HomeLayoutManager::Start() { ZeltaBus::Subscribe(kGoToLeaderboard, this, &HomeLayoutManager::OnIslandOpenLeaderBoard); }

void HomeLayoutManager::OnDestroy() {
    ZeltaBus::Unsubscribe(kGoToLeaderboard, this, &HomeLayoutManager::OnIslandOpenLeaderBoard);
}

void HomeLayoutManager::Update() {
    testTimer += engine::Time::deltaTime();
    if (testTimer < checkTimer) return;
    testTimer = 0.0f;
    // A load that finished after the player had left the island tab leaves the scene behind.
    if (_selectedLoadedScene != kIslandTab && IslandSceneLoaded()) UnloadIsland();
}

// ---- start-up -------------------------------------------------------------------------------------

void HomeLayoutManager::OnShow() { DebugUtils::MonitorAction(ZELTA_METHOD(OnHomeScreenLayoutShow), "HomeLayoutManager_"); }

void HomeLayoutManager::OnHomeScreenLayoutShow() {
    // A second call before the first routine has finished replaces it, so two initialisations do
    // not overlap.
    if (_initRoutine) StopCoroutine(_initRoutine);
    if (gameObject().activeInHierarchy()) _initRoutine = StartCoroutine(InitRoutine(engine::Ref<HomeLayoutManager>(this)));
    RefreshLevelViews();
}

void HomeLayoutManager::RefreshLevelViews() {
    ZeltaBus::Publish(MenuEvents::SETUP_ROADMAP);
    if (auto* shooter = ShooterUIManager::instance()) shooter->ButtonCheck();
    if (auto* bomb = BombUIManager::instance()) bomb->ButtonCheck();
    if (auto* tribune = TribuneUIManager::instance()) tribune->ButtonCheck();
}

engine::Routine HomeLayoutManager::InitRoutine(engine::Ref<HomeLayoutManager> self) {
    co_await engine::NextFrame{};
    if (!self) co_return;
    // OnButtonClick ignores the tab that is already selected, so this value decides whether the
    // click on kHomeTab that ends InitButtons takes effect.
    self->_selectedButtonIndex = 1;
    self->SetLockPanel(false);
    self->InitButtons();
    self->_initialized = true;
}

void HomeLayoutManager::InitButtons() {
    // Makes the next OnButtonClick that passes its guard show the page as well, since no
    // OnButtonFirePageClick comes before the click below.
    _sayfaDegisti = true;
    // The buttons are collected once; a later run, such as ReLocalize, reuses them and only
    // initialises them again.
    if (_layoutButtonItems.empty()) {
        const engine::GameObject* bar = contentParent ? &contentParent->gameObject() : &gameObject();
        for (LayoutButtonItem* item : bar->GetComponentsInChildren<LayoutButtonItem>(false))
            _layoutButtonItems.emplace_back(item);
    }
    if (_layoutButtonItems.empty()) {
        engine::Debug::LogWarning("HomeLayoutManager: the bar has no buttons.", this);
        return;
    }
    // Button i belongs to tab i, and the loop stops at the shorter list.
    for (size_t i = 0; i < bottomItems.size() && i < _layoutButtonItems.size(); ++i) {
        LayoutButtonItem* button = _layoutButtonItems[i].Get();
        if (!button) continue;
        const BottomItem& item = bottomItems[i];
        button->Init(item.isLocked, item.icon, Localizator::Localize(item.localID, ""), item.unlockLevel,
                     static_cast<int32_t>(i) == kHomeTab, item.lockMessage);
    }
    // The bar must be measured before the click: OnButtonClick derives the slot widths from
    // _lastWidth, and does so only once.
    ArrangeChildren(contentParent.Get());
    OnButtonClick(kHomeTab);
}

void HomeLayoutManager::ArrangeChildren(engine::Transform* parent) {
    if (_isArranged || !parent || parent->childCount() == 0) return;
    engine::RectTransform* identifier = sizeIdentifier.Get();
    if (!identifier) {
        engine::Debug::LogWarning("HomeLayoutManager: no size identifier; the bar cannot be measured.", this);
        return;
    }
    _isArranged = true;
    // Re-anchor to the top-left corner without moving: the anchored position then spans the bar.
    const engine::Vector3 before = identifier->localPosition();
    const engine::Vector2 anchored = identifier->anchoredPosition();
    identifier->SetAnchorMin({0.0f, 1.0f});
    identifier->SetAnchorMax({0.0f, 1.0f});
    const engine::Vector3 moved = identifier->localPosition();
    // Adds back the shift that the new anchors caused. For example, an anchored x of 0 whose local
    // x went from 500 to 0 becomes 500, which is then the bar's width. A y that ends at -100 gives
    // a height of 100, hence the absolute values.
    identifier->SetAnchoredPosition({anchored.x + before.x - moved.x, anchored.y + before.y - moved.y});
    _lastWidth = std::fabs(identifier->anchoredPosition().x);
    _lastHeight = std::fabs(identifier->anchoredPosition().y);
}

// ---- switching tabs ---------------------------------------------------------------------------------

bool HomeLayoutManager::ValidTab(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < bottomItems.size();
}

// The bar half of a tab change. A negative index passes the guard and is resolved below to the
// current tab.
void HomeLayoutManager::OnButtonClick(int32_t index) {
    const int32_t buttonCount = static_cast<int32_t>(_layoutButtonItems.size());
    if (index == _selectedButtonIndex || buttonCount == 0 || index >= buttonCount) return;

    // The first call to get here only sets started, so the initial selection makes no click sound.
    if (started && (index != -1 || _sayfaDegisti)) GameManager::PlayButtonClick();
    started = true;

    for (const auto& button : _layoutButtonItems)
        if (LayoutButtonItem* item = button.Get()) item->SelectButton(false);
    // An index without a tab falls back to the current one: with tab 2 selected, -1 lights button
    // 2 again and leaves the marker there.
    if (!ValidTab(index)) index = _selectedButtonIndex;
    if (index >= 0 && index < buttonCount)
        if (LayoutButtonItem* item = _layoutButtonItems[index].Get()) item->SelectButton(true);

    if (_sayfaDegisti) FireShowCallback(index);
    _selectedButtonIndex = index;

    engine::RectTransform* marker = bottomSelecter.Get();
    if (!isSizeSetToSelecter) {
        isSizeSetToSelecter = true;
        const float tabCount = static_cast<float>(bottomItems.size());
        // One unit of width: the bar is divided into an unselected slot for each tab plus the
        // margins, and both slot widths are multiples of this unit.
        const float a = _lastWidth / (tabCount * kUnselectedSlot + kBarMargins);
        _selectorWidth = kSelectedSlot * a;
        _unSelectorWidth = kUnselectedSlot * a;
        if (marker) marker->SetSizeDelta({kSelectedSlot * a, marker->sizeDelta().y});
    }
    if (marker) {
        // The offset is counted from the middle of the bar. With a selected slot of 300,
        // unselected slots of 200 and a bar of 1100, tab 0 gives 150 + 0 - 550 = -400, tab 2 gives
        // 0 and tab 4 gives 400.
        const float x = _selectorWidth / 2.0f + _unSelectorWidth * static_cast<float>(index) - _lastWidth / 2.0f;
        marker->SetAnchoredPosition({x, marker->anchoredPosition().y});
    }
    _bottomSelecterTwn.Kill();
    // From here on a click moves only the bar, until InitButtons sets the flag again.
    _sayfaDegisti = false;
}

void HomeLayoutManager::OnButtonFirePageClick(int32_t index) {
    // Keeps the OnButtonClick that follows from showing the same page a second time.
    _sayfaDegisti = false;
    if (index == _selectedButtonIndex || index >= static_cast<int32_t>(_layoutButtonItems.size())) return;
    // A negative index names no tab: nothing to show.
    if (index < 0) return;
    // The old tab is closed first because both callbacks publish a menu event and set the station
    // model; the new tab's values must be the last ones.
    FireUnShowCallback(_selectedButtonIndex);
    FireShowCallback(index);
}

void HomeLayoutManager::FireShowCallback(int32_t index) {
    if (!ValidTab(index)) {
        engine::Debug::LogWarning("HomeLayoutManager: no tab " + std::to_string(index) + " to show.", this);
        return;
    }
    // Set before the load starts, because OnIslandLoaded and the check in Update compare against
    // it to tell whether the island is still wanted.
    _selectedLoadedScene = index;
    // Every tab starts with 2, and the home branch below sets 0. The onPageShowing listeners
    // therefore run while the value is 2, even for the home tab.
    SetGameContext(2);
    if (auto* field = soccerFieldRef.Get()) field->SetActive(index == kHomeTab);
    bottomItems[index].onPageShowing.Invoke();
    for (size_t i = 0; i < bottomItems.size(); ++i)
        if (auto* page = bottomItems[i].page.Get()) page->gameObject().SetActive(static_cast<int32_t>(i) == index);

    if (index == kHomeTab) {
        SetGameContext(0);
        ZeltaBus::Publish(MenuEvents::SHOW_MAINMENU);
    } else {
        ZeltaBus::Publish(MenuEvents::HIDE_MAINMENU);
        if (index == kIslandTab) {
            SetIslandLoadingShown(true);
            if (GameSceneLoader* loader = GameSceneLoader::Instance()) {
                // The load can outlast this object, so the callback holds a Ref and checks it
                // before use.
                engine::Ref<HomeLayoutManager> self(this);
                loader->LoadPopup(kIslandScene, [self](const engine::AsyncOperation&) {
                    if (self) self->OnIslandLoaded();
                });
            } else {
                engine::Debug::LogError("HomeLayoutManager: no scene loader; the island cannot open.", this);
            }
        }
    }
    // Needs no check of its own, since UnloadPopup ignores a scene that is not loaded. An island
    // load that finishes later is removed by Update.
    if (index != kIslandTab) UnloadIsland();

    SetPageAnimatorState(bottomItems[index], true);
    if (auto* model = station.Get()) model->SetActive(index == kInventoryTab);
}

void HomeLayoutManager::ShowHomeTab() {
    // A level won, lost or skipped may have moved the level counter: the roadmap's current level and
    // the mission buttons' locks follow it before the page shows.
    RefreshLevelViews();
    // Called directly because OnButtonFirePageClick returns early when home is already selected,
    // and the page has to be shown again after a level.
    FireShowCallback(kHomeTab);
    OnButtonClick(kHomeTab);
}

void HomeLayoutManager::FireUnShowCallback(int32_t index) {
    if (!ValidTab(index)) return;
    bottomItems[index].onPageUnShowing.Invoke();
    ZeltaBus::Publish(index == kHomeTab ? MenuEvents::SHOW_MAINMENU : MenuEvents::HIDE_MAINMENU);
    SetPageAnimatorState(bottomItems[index], false);
    if (auto* model = station.Get()) model->SetActive(index == kInventoryTab);
}

void HomeLayoutManager::OnIslandLoaded() {
    // Only while the island is still the tab in front: a load that ends after the player moved on
    // must not hide the menu of the tab now shown (the watchdog removes the scene).
    if (_selectedLoadedScene != kIslandTab) return;
    if (auto* island = IslandSpace::IslandManager::instance()) island->OnOpenIsland();
    SetIslandLoadingShown(false);
    ZeltaBus::Publish(MenuEvents::HIDE_MAINMENU);
}

void HomeLayoutManager::SetIslandLoadingShown(bool shown) {
    for (const auto& text : islandLoadingTexts)
        if (engine::GameObject* object = text.Get()) object->SetActive(shown);
}

void HomeLayoutManager::UnloadIsland() {
    // The null handler is allowed: UnloadPopup returns before registering a completion callback.
    if (GameSceneLoader* loader = GameSceneLoader::Instance()) loader->UnloadPopup(kIslandScene, nullptr);
}

// ---- small services ---------------------------------------------------------------------------------

void HomeLayoutManager::SetLockPanel(bool value) {
    if (auto* panel = lockPanel.Get()) panel->SetActive(value);
}

void HomeLayoutManager::Close() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

// Turns the animator components themselves on or off; no animation parameter is changed.
void HomeLayoutManager::SetPageAnimatorState(const BottomItem& item, bool state) {
    for (const auto& animator : item.animators)
        if (engine::Animator* a = animator.Get()) a->SetEnabled(state);
}

void HomeLayoutManager::CloseScrools() {
    if (!ValidTab(_selectedButtonIndex)) return;
    for (const auto& scroll : bottomItems[_selectedButtonIndex].scrollRects)
        if (engine::ScrollRect* s = scroll.Get()) s->SetEnabled(false);
}

// Acts on the tab selected at the time of the call, as CloseScrools does, so the two must be
// paired before the selection changes.
void HomeLayoutManager::OpenScrools() {
    if (!ValidTab(_selectedButtonIndex)) return;
    for (const auto& scroll : bottomItems[_selectedButtonIndex].scrollRects)
        if (engine::ScrollRect* s = scroll.Get()) s->SetEnabled(true);
}

float HomeLayoutManager::ConvertMousePosXForBottom(float x) const {
    // Scales screen pixels so that the full screen width equals one unselected slot: on a screen
    // 1000 wide with slots of 200, an x of 500 becomes 100.
    return x * _unSelectorWidth / static_cast<float>(engine::Device::Facts().screenWidth);
}

float HomeLayoutManager::ConvertMousePosX(float x) const {
    // Here the full screen width equals the whole bar: with a bar of 1100 on a screen 550 wide,
    // 275 becomes 550.
    return x * _lastWidth / static_cast<float>(engine::Device::Facts().screenWidth);
}

float HomeLayoutManager::ConvertMousePosY(float y) const {
    return y * _lastHeight / static_cast<float>(engine::Device::Facts().screenHeight);
}

// Changes only the remembered index; the page, the buttons and the marker stay as they are.
void HomeLayoutManager::SetSeletedPage() { _selectedButtonIndex = 0; }

void HomeLayoutManager::OnIslandOpenLeaderBoard() {
    // The page goes first because it is compared with the old selected index, which OnButtonClick
    // overwrites. In the reverse order this call would return without changing the page.
    OnButtonFirePageClick(kLeaderboardTab);
    OnButtonClick(kLeaderboardTab);
}

// The bar is not measured again once arranged; the buttons get their texts anew and the home tab
// is clicked.
void HomeLayoutManager::ReLocalize() { InitButtons(); }
