/*
 * Brings the home page up to date whenever it is shown and answers its buttons. OnShow runs
 * OnMainPageShow as a watched call: it settles the rewards first, flying them in or just
 * refreshing the counters, then shows the chosen models, avatar and badge, raises the platforms
 * and sizes the bottom area. The selections, level and amounts are read afresh from DataModel and
 * ResourceManager. Queued rewards sit in static totals between shows and, together with
 * _sendRewards, decide what flies. The play button leads to the level transition, directly or by
 * way of the race's starter panel.
 */
#include "flow/mainmenu/MainPageManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/localization/Localizator.h"
#include "core/runtime/DebugUtils.h"
#include "core/runtime/ZeltaLogger.h"
#include "core/tolvi/Helper.h"
#include "engine/device/Device.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/currency/ResourceManager.h"
#include "flow/mainmenu/SettingManager.h"
#include "flow/result/SuccessPanelManager.h"
#include "flow/levels/Transition.h"
#include "flow/popups/ZeltaRateMe.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/currency/ResourceManager.h"
#include "flow/mainmenu/SettingManager.h"
#include "flow/levels/Transition.h"
#include "flow/popups/ZeltaRateMe.h"
#include "liveops/RaceEventManager.h"
#include "persistence/DataModel.h"
#include "progression/AvatarManager.h"
#include "progression/InventoryDataManager.h"
#include "progression/QuestSystem.h"
#include "progression/RankManager.h"
#include "progression/RoadmapSliderManager.h"
#include "services/notifications/LocalNotiManager.h"

using Zelta::Game::Utils::DebugUtils;
using Zelta::Utils::ZeltaLogger;
using ZeltaSDK::DataModel;

namespace {

constexpr const char* kWatchPrefix = "MainPageManager_";
constexpr int32_t kPlayCaptionId = 947;

// Bottom area and play area heights: ads off, ads on (phone), ads on (tablet).
constexpr float kBottomNoAds = 157.4905f;
constexpr float kPlayNoAds = 410.2881f;
constexpr float kBottomAds = 284.27f;
constexpr float kBottomAdsTablet = 380.0f;
constexpr float kPlayAds = 537.0659f;

constexpr float kPlatformDuration = 0.5f;
constexpr float kPlatformStagger = 0.05f;

// An empty string counts as blank too, because the loop then finds no other character.
bool IsBlank(const std::string& s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}

// The sum is taken in 64 bits, so it cannot overflow before it is clamped: 2147483600 + 100 gives
// 2147483647. A wrapped, negative total would fail the "greater than zero" tests in OnMainPageShow
// and the reward would not fly.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void SetText(const engine::Ref<engine::UIText>& text, const std::string& value) {
    if (engine::UIText* t = text.Get()) t->SetText(value);
}

// Only the height changes; the width is read back from the rectangle and written unchanged.
void SetHeight(const engine::Ref<engine::RectTransform>& rect, float height) {
    if (engine::RectTransform* r = rect.Get()) r->SetSizeDelta({r->sizeDelta().x, height});
}

// Exactly the object at `index` shown; a missing entry is skipped with a warning.
void ShowOne(const std::vector<engine::Ref<engine::GameObject>>& objects, int32_t index, const char* what,
             const engine::Object* context) {
    std::vector<engine::GameObject*> present;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (engine::GameObject* go = objects[i].Get()) {
            present.push_back(go);
        } else {
            ZeltaLogger::LogWarning(std::string("[MainPage] A ") + what + " entry is missing; it is skipped.", context);
            if (static_cast<int32_t>(i) == index) index = -1;
            else if (static_cast<int32_t>(i) < index) --index;
        }
    }
    // A list with no objects present gives no warning here, since there is nothing an index could
    // pick.
    if (!present.empty() && (index < 0 || index >= static_cast<int32_t>(present.size())))
        ZeltaLogger::LogWarning(std::string("[MainPage] No ") + what + " " + std::to_string(index) + " to show.", context);
    TolviHelper::Helper::OpenOne(present, index);
}

// The sprite at `index`, or nothing (logged) when the list has none there.
void ShowSprite(const engine::Ref<engine::Image>& image, const std::vector<std::string>& sprites, int32_t index,
                const char* what, const engine::Object* context) {
    engine::Image* target = image.Get();
    if (!target) return;
    // The index comes from stored data while the list is set elsewhere, so it is checked at both
    // ends before use. With 5 sprites, 0 to 4 are accepted; -1 or 5 leaves the current picture in
    // place.
    if (index < 0 || index >= static_cast<int32_t>(sprites.size())) {
        ZeltaLogger::LogWarning(std::string("[MainPage] No ") + what + " picture " + std::to_string(index) +
                                    "; the picture is kept.",
                                context);
        return;
    }
    target->sprite = sprites[static_cast<size_t>(index)];
}

}  // namespace

void MainPageManager::ShowRateBoxWatched() {
    ZeltaRateMe* rateMe = ZeltaRateMe::instance.Get();
    if (!rateMe) return;
    DebugUtils::MonitorAction(ZELTA_METHOD(rateMe->ShowRateBox), kWatchPrefix);
}

// ---- life cycle -------------------------------------------------------------------------------------

void MainPageManager::Awake() {
    Singleton<MainPageManager>::Awake();
    // Decided once here; OnSetBottomButtonSize reads the stored answer at each show instead of
    // asking the device again.
    isTablet = IsTablet();
}

void MainPageManager::OnDisable() {
    // Only a hidden page cuts the fly-ins: its routine stops and its items no longer fly. Being
    // destroyed (still active) or merely disabled is not a cut.
    if (gameObject().activeInHierarchy()) return;
    CompleteCutFlyIns();
}

// ---- showing the page ---------------------------------------------------------------------------------

void MainPageManager::OnShow() { DebugUtils::MonitorAction(ZELTA_METHOD(OnMainPageShow), kWatchPrefix); }

// Nothing is paid or shown here. The amounts add up over several calls, so two calls with 50 gold
// leave 100 waiting, until OnMainPageShow moves them into the fly-in items.
void MainPageManager::QueueUfoRewards(int32_t gold, int32_t dia, int32_t xp) {
    _pendingUfoGold = SaturatingAdd(_pendingUfoGold, gold);
    _pendingUfoDia = SaturatingAdd(_pendingUfoDia, dia);
    _pendingUfoXP = SaturatingAdd(_pendingUfoXP, xp);
}

// There are three cases. While the success panel holds its rewards, only the counters and the bar
// are refreshed. With no queued amount above zero, _sendRewards chooses between flying what the
// items already hold and a plain refresh with the rate-me check. Otherwise the queued amounts are
// added to the items and flown.
void MainPageManager::OnMainPageShow() {
    // The tab bar's first start can show the page while the success panel is still up (a first level
    // begun straight from the start-up): the fly-ins and the pending amounts wait for the way out.
    const SuccessPanelManager* success = SuccessPanelManager::instance();
    const bool rewardsHeld = success && success->HoldsRewards();
    if (rewardsHeld) {
        RefreshMoney();
        if (RoadmapSliderManager* bar = roadmapSlider.Get()) bar->Refresh();
    } else if (_pendingUfoGold <= 0 && _pendingUfoDia <= 0 && _pendingUfoXP <= 0) {
        if (_sendRewards) {
            SendRewardsUfo();
        } else {
            RefreshMoney();
            if (RoadmapSliderManager* bar = roadmapSlider.Get()) bar->Refresh();
            ShowRateBoxWatched();
        }
    } else {
        const struct {
            UFOItem* item;
            int32_t pending;
        } pending[] = {{GoldUFO(), _pendingUfoGold}, {DiamondUFO(), _pendingUfoDia}, {XPUFO(), _pendingUfoXP}};
        // Queued amounts go on top of what an item already holds: a gold item with 100 and 50
        // queued flies 150.
        for (const auto& p : pending)
            if (p.item) p.item->SetRewardAmount(SaturatingAdd(p.item->RewardAmount(), p.pending));
        // The totals are static and outlive this call, so they are cleared once handed over;
        // otherwise the next show would add them again.
        _pendingUfoGold = 0;
        _pendingUfoDia = 0;
        _pendingUfoXP = 0;
        _sendRewards = true;
        SendRewardsUfo();
    }

    ShowSelected();
    if (InventoryDataManager* inventory = InventoryDataManager::instance()) {
        inventory->SetGunMat(-1);
        inventory->SetGunOutline(-1);
    }
    ShowAvatar();
    SetBadgeText();

    // Reset at each show, so a caller that wants a single bar has to set it after the page has
    // been shown.
    _singleBar = false;
    // This comes after the branches above because they read the flag, and it is still set while
    // SendRewardsUfo runs.
    if (!rewardsHeld) _sendRewards = false;
    LevitatePlatforms();
    SetPlayButtonLvlTxt();
    OnSetBottomButtonSize();
    SetCrossPromo();
}

// The stored selections are positions in the editor-set lists, so reordering a list changes which
// model an existing choice shows.
void MainPageManager::ShowSelected() {
    ShowOne(cars, DataModel::SelectedCar().Value(), "car", this);
    ShowOne(cops, DataModel::SelectedCharacter().Value(), "character", this);
    ShowOne(dogs, DataModel::SelectedDog().Value(), "dog", this);
}

// Without an avatar manager there are no sprite lists to pick from, and both pictures stay as they
// are.
void MainPageManager::ShowAvatar() {
    const AvatarManager* avatars = avatarManager.Get();
    if (!avatars) return;
    ShowSprite(avatarImg, avatars->AvatarSprites(), DataModel::AvatarIndex().Value(), "avatar", this);
    ShowSprite(frameImg, avatars->FrameSprites(), DataModel::FrameIndex().Value(), "frame", this);
}

// The stored rank counts from 0 and the badge from 1, so rank index 0 reads "1".
void MainPageManager::SetBadgeText() { SetText(avatarBadgeTxt, std::to_string(DataModel::RankIndex().Value() + 1)); }

RankManager* MainPageManager::Ranks() const {
    if (RankManager* wired = rankManager.Get()) return wired;
    return RankManager::instance();
}

void MainPageManager::EnableSceneButtons(bool value) {
    SetPlayButtonLvlTxt();
    HomeButtonsActive = value;
    for (const auto& object : openAfterPlayButton)
        if (engine::GameObject* go = object.Get()) go->SetActive(value);
}

// ---- counters -----------------------------------------------------------------------------------------

void MainPageManager::RefreshMoney() {
    RefreshGold();
    RefreshDiamond();
    RefreshXP();
    RefreshTicket();
}

// goldTxt decides for both texts: when it is not set, goldStoreTxt is not updated either.
// RefreshDiamond follows the same rule with its own pair.
void MainPageManager::RefreshGold() {
    if (!goldTxt) return;
    const std::string gold = std::to_string(ResourceManager::GetGoldCount());
    SetText(goldTxt, gold);
    SetText(goldStoreTxt, gold);
}

void MainPageManager::RefreshDiamond() {
    if (!diamondTxt) return;
    const std::string diamonds = std::to_string(ResourceManager::GetDiamondCount());
    SetText(diamondTxt, diamonds);
    SetText(diamondStoreTxt, diamonds);
}

void MainPageManager::RefreshXP() { SetText(xpTxt, std::to_string(ResourceManager::GetExperienceCount())); }

void MainPageManager::RefreshTicket() { SetText(ticketTxt, std::to_string(ResourceManager::GetSkipAdTicketCount())); }

// ---- layout -------------------------------------------------------------------------------------------

void MainPageManager::SetPlayButtonLvlTxt() {
    std::string caption = Localizator::Localize(kPlayCaptionId, "");
    if (IsBlank(caption)) caption = "LEVEL XX";
    // The stored level counts from 0, so a stored 11 is shown as 12.
    const std::string level = std::to_string(DataModel::CurrentLevel().Value() + 1);
    // Each "XX" is replaced, and the search goes on behind the inserted number. In "LEVEL XX" with
    // level 12 the mark is found at 6, the caption becomes "LEVEL 12", and the search resumes at 8
    // and ends.
    for (size_t at = caption.find("XX"); at != std::string::npos; at = caption.find("XX", at + level.size()))
        caption.replace(at, 2, level);
    SetText(playButtonLvlTxt, caption);
}

void MainPageManager::LevitatePlatforms() {
    if (objToYs.size() != objsToLevitate.size())
        ZeltaLogger::LogWarning("[MainPage] objsToLevitate and objToYs differ in length; the extra platforms stay.", this);
    // Only platforms that have a matching height are moved; the shorter list sets the limit and
    // keeps both lookups in range.
    const size_t count = std::min(objToYs.size(), objsToLevitate.size());
    // Resizing keeps the tweens of the previous show in their slots, so the loop can still reach
    // and stop them.
    _objTwns.resize(objsToLevitate.size());
    for (size_t i = 0; i < count; ++i) {
        // The page can be shown again while a platform is still rising; the old tween has to stop
        // first, or two tweens would move the same platform.
        _objTwns[i].Kill();
        engine::Transform* platform = objsToLevitate[i].Get();
        if (!platform) continue;
        // The delay grows with the index: platform 0 starts at once, while platform 3 waits 0.15 s
        // and arrives at 0.65 s. OutBack carries it slightly past its height before it settles.
        _objTwns[i] = engine::Tweens::LocalMoveY(*platform, objToYs[i], kPlatformDuration)
                          .SetEase(engine::Ease::OutBack)
                          .SetDelay(static_cast<float>(i) * kPlatformStagger);
    }
}

// The list is empty until LevitatePlatforms has run for the first time, hence the test. The next
// show of the page starts this platform's rise again.
void MainPageManager::KillPoliceTween() {
    if (!_objTwns.empty()) _objTwns.front().Kill();
}

void MainPageManager::OnSetBottomButtonSize() {
    if (GameManager::IsAdRemoveActive()) {
        SetHeight(bottomButtonRectTra, kBottomNoAds);
        SetHeight(playButtonsRectTra, kPlayNoAds);
        return;
    }
    // On a phone, ads raise both areas by about 126.78 (157.49 to 284.27 and 410.29 to 537.07), so
    // the two constants belong together. On a tablet only the bottom area gets a height of its
    // own; the play area uses the same value as on a phone.
    SetHeight(bottomButtonRectTra, isTablet ? kBottomAdsTablet : kBottomAds);
    SetHeight(playButtonsRectTra, kPlayAds);
}

void MainPageManager::SetCrossPromo() {
    // The threshold is compared with the stored level, which counts from 0: with the default of 30
    // the button first appears when the play caption reads level 31.
    const bool show = !_crossPromoLink.empty() && DataModel::CurrentLevel().Value() >= _crossPromoShowLevel;
    if (auto* button = crossPromoButton.Get()) button->SetActive(show);
}

bool MainPageManager::IsTablet() {
    const engine::DeviceFacts& device = engine::Device::Facts();
    // A device that reports no configuration width is judged by its screen's shape.
    if (device.smallestWidthDp <= 0.0f) return IsTabletFallback();
    return device.smallestWidthDp >= 600.0f;
}

bool MainPageManager::IsTabletFallback() {
    const engine::DeviceFacts& device = engine::Device::Facts();
    // Taking the longer side over the shorter makes the answer independent of how the device is
    // held. A 2048 x 1536 screen gives 1.33 and counts as a tablet; 2400 x 1080 gives 2.22 and
    // does not.
    const float longer = static_cast<float>(std::max(device.screenWidth, device.screenHeight));
    const float shorter = static_cast<float>(std::min(device.screenWidth, device.screenHeight));
    // A screen size of zero would mean dividing by zero, so it is answered as "not a tablet".
    if (shorter <= 0.0f) return false;
    return longer / shorter <= 1.6f;
}

// ---- buttons ------------------------------------------------------------------------------------------

void MainPageManager::OnPlayButtonClick() {
    if (MainPageOrganizator* queue = MainPageOrganizator::instance()) queue->CloseAll();
    GameManager::PlayButtonClick();
    RaceEvent::RaceEventManager* race = RaceEvent::RaceEventManager::instance();
    // The race's starter panel takes the play button over and calls OnPlayAction itself.
    if (race && race->ShowStarterPanel()) return;
    OnPlayAction();
}

// Both the play button and the race's starter panel end here, so the click sound call and the
// closing of the request queue stay in OnPlayButtonClick and are not repeated.
void MainPageManager::OnPlayAction() {
    Transition* transition = Transition::instance();
    if (!transition) {
        ZeltaLogger::LogError("[MainPage] No transition; the level cannot start.", this);
        return;
    }
    transition->Show(Transition::LoadType::Load, nullptr);
}

void MainPageManager::OnQuestButtonClick() {
    GameManager::PlayButtonClick();
    if (ZeltaSDK::QuestSystem* quests = ZeltaSDK::QuestSystem::Instance()) quests->Button_OnQuestPanel(true);
    else ZeltaLogger::LogWarning("[MainPage] No quest system; the quest page stays closed.", this);
}

// The manager that supplies the pictures for ShowAvatar is also the screen itself, so activating
// its object opens it.
void MainPageManager::OnAvatarButtonClick() {
    GameManager::PlayButtonClick();
    if (AvatarManager* avatars = avatarManager.Get()) avatars->gameObject().SetActive(true);
    else ZeltaLogger::LogWarning("[MainPage] No avatar screen to show.", this);
}

void MainPageManager::OnSettingsButtonClick() {
    GameManager::PlayButtonClick();
    if (SettingManager* settings = settingsPanel.Get()) settings->gameObject().SetActive(true);
    else ZeltaLogger::LogWarning("[MainPage] No settings screen to show.", this);
}

void MainPageManager::OnCrossPromoBtnClick() {
    // Tested again at the tap because SetCrossPromo sets the button's visibility only when it is
    // called; a link emptied after that leaves the button on screen.
    if (_crossPromoLink.empty()) {
        ZeltaLogger::LogWarning("Cross-promotion: no link to open.");
        return;
    }
    // The link comes from the remote configuration: only an https address opens.
    GameManager::OpenLink(_crossPromoLink);
}

void MainPageManager::Button_OnShowNotifButtonPressed() {
    // Whatever the request returns is not read here.
    if (auto* notifications = Zelta::SDK::Notification::LocalNotiManager::instance()) notifications->RequestPermission();
    else ZeltaLogger::LogWarning("[MainPage] No notification manager; no permission asked.", this);
}
