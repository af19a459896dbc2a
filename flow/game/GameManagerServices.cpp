// GameManager: the small services many screens call (active-play counter, the debugger gesture,
// skip-ad ticket display, affordability marks, UI sounds, skins, social links, the account id).
#include <array>
#include <string>

#include "core/events/ZeltaBus.h"
#include "core/runtime/ZeltaLogger.h"
#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "core/utils/VibrationType.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/currency/ResourceManager.h"
#include "flow/game/GameManager.h"
#include "flow/currency/ResourceManager.h"
#include "persistence/DataModel.h"
#include "progression/InventoryItem.h"
#include "progression/SkinChanger.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

namespace {

using Zelta::Utils::ZeltaLogger;
using ZeltaSDK::DataModel;

constexpr float kSecondsPerMinute = 60.0f;
// Seconds allowed between one tap and the next, not for the whole gesture.
constexpr float kDebuggerTapWindow = 2.0f;
constexpr int32_t kDebuggerTaps = 5;
// A row index into MarkedItems(), the same number that CheckAvailable() takes as skinIndex.
constexpr int32_t kDogTab = 1;
constexpr int32_t kDogTabFromLevel = 9;

// The items each inventory tab counts for its mark, by currency.
struct TabItems {
    std::vector<int32_t> gold;
    std::vector<int32_t> diamond;
};
// The outer index is the inventory tab and the numbers are item columns in the saved inventory
// rows, so both must stay in step with InventoryStates and InventoryAmounts. The table is built
// once, on the first call.
const std::array<TabItems, 4>& MarkedItems() {
    static const std::array<TabItems, 4> items = {{
        {{1, 2, 3, 7}, {5, 9}},
        {{1, 2, 3, 4}, {5, 6}},
        {{1, 2, 3, 4}, {5, 6}},
        {{1, 2, 4, 7, 10}, {5, 8, 11}},
    }};
    return items;
}

}  // namespace

// Play time is counted on every frame; touches are examined only while the debugger setting is on.
void GameManager::Update() {
    TrackActivePlay();
    if (DataModel::MediationDebuggerEnabled().Value()) CheckDebuggerGesture();
}

// Adds up frame times and reports the running total of minutes once per full minute, so analytics
// gets one call a minute and not one a frame.
void GameManager::TrackActivePlay() {
    _secCounter += engine::Time::deltaTime();
    if (_secCounter < kSecondsPerMinute) return;
    _secCounter = 0.0f;
    ++_currentMins;
    AmplitudeManager::SetUserProperty("active_playtime", _currentMins);
}

// Counts quick single-finger taps. Each tap restarts the two-second window, so only the gap
// between taps matters: taps at 0, 1.5, 3, 4.5 and 6 seconds open the panel although they span six
// seconds.
void GameManager::CheckDebuggerGesture() {
    if (_debuggerTapTimer > 0.0f) _debuggerTapTimer -= engine::Time::deltaTime();
    // The expiry is tested before the new touch is counted, so a tap that comes too late starts
    // again at one instead of adding to the old count.
    if (_debuggerTapTimer <= 0.0f) _debuggerTapCount = 0;
    // The Began phase lasts for one frame of a touch, so a finger held down counts once. Two
    // fingers at the same time count as no tap.
    if (engine::Input::touchCount() == 1 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
        _debuggerTapTimer = kDebuggerTapWindow;
        ++_debuggerTapCount;
    }
    if (_debuggerTapCount >= kDebuggerTaps) {
        // Without this reset the next tap would open the panel again; now it takes five new ones.
        _debuggerTapCount = 0;
        ZeltaSDK::AdManager::ShowMediationDebugger();
        ZeltaLogger::Log("Debugger panel activated.");
    }
}

// The one place that brings all ticket displays in line with the stored count: it tells the
// listeners first, then writes the two page texts, then the ad buttons. StartUpSteps() calls it
// once to fill them.
void GameManager::OnSkipAdsTicketChange() {
    Zelta::Events::ZeltaBus::Publish(OnSkipAdUpdatedEvent);
    const int32_t tickets = DataModel::OwnedSkipItCount().Value();
    for (auto* text : {inventoryPageSkipItCountText.Get(), mainPageSkipItCountText.Get()})
        if (text) text->SetText(std::to_string(tickets));
    UpdateSkipIUIShowers(tickets);
}

// The button picture follows the argument, while the amount label follows the stored ticket count.
// OnSkipAdsTicketChange() passes that same stored count, so there the two agree.
void GameManager::UpdateSkipIUIShowers(int32_t value) {
    for (const auto& image : rvButtonImages)
        if (auto* i = image.Get()) i->sprite = value > 0 ? skipItSprite : rvSprite;
    const int32_t tickets = DataModel::OwnedSkipItCount().Value();
    for (const auto& text : rvSkipAmountTxts) {
        auto* t = text.Get();
        if (!t) continue;
        // The label is hidden at zero, so "+0" is not shown; three tickets read "+3".
        t->gameObject().SetActive(tickets > 0);
        if (tickets > 0) t->SetText(std::string("+").append(std::to_string(tickets)));
    }
}

void GameManager::CheckUnlocksAndAvailables() {
    CheckSkinsAvailable();
    CheckInventoryItemsAvailable();
    if (MainPageManager* page = MainPageManager::instance()) page->RefreshMoney();
}

// Returns 1 when the item can be bought with the given currency and 0 otherwise, as a number so
// that CheckSkinsAvailable() can add the results up. The caller chooses the currency; the price
// row does not say which one it is in.
int32_t GameManager::CheckAvailable(int32_t currency, int32_t skinIndex, int32_t index) const {
    const auto& states = DataModel::InventoryStates().Value();
    const auto& prices = DataModel::InventoryAmounts().Value();
    // The tests run from the outside in: table, row number, row pointer, column. Each one protects
    // the access that follows it.
    const auto within = [](const auto& rows, int32_t row, int32_t column) {
        return rows && row >= 0 && row < static_cast<int32_t>(rows->size()) && (*rows)[row] && column >= 0 &&
               column < static_cast<int32_t>((*rows)[row]->size());
    };
    if (!within(states, skinIndex, index) || !within(prices, skinIndex, index)) {
        // A save from an older layout can have shorter rows; such an item is not for sale.
        ZeltaLogger::LogWarning("GameManager: inventory item " + std::to_string(index) + " of tab " +
                                std::to_string(skinIndex) + " is not in the saved inventory.");
        return 0;
    }
    // An item whose saved state is set does not count, whatever its price.
    if ((*(*states)[skinIndex])[index]) return 0;
    for (int32_t k = 0; k < 3; ++k) {
        // The premium list is flat, with three slots per tab: tab 2 reads slots 6, 7 and 8. The
        // size test lets the list be shorter than that. A premium item never raises a mark.
        const size_t slot = static_cast<size_t>(3 * skinIndex + k);
        if (slot < vipPremiumSkinItems.size() && vipPremiumSkinItems[slot] == index) return 0;
    }
    // A balance equal to the price is enough: 500 against a price of 500 gives 1.
    return currency >= (*(*prices)[skinIndex])[index] ? 1 : 0;
}

// Sets a mark on each tab that has something affordable and one common mark when at least one tab
// does. The balances are read once, so all tabs are judged by the same amounts.
bool GameManager::CheckSkinsAvailable() {
    const int32_t gold = ResourceManager::GetGoldCount();
    const int32_t diamonds = ResourceManager::GetDiamondCount();
    bool any = false;
    const auto& tabs = MarkedItems();
    for (int32_t tab = 0; tab < static_cast<int32_t>(tabs.size()); ++tab) {
        int32_t count = 0;
        // Below stored level 9 this tab keeps a count of 0, so its mark is switched off and it
        // adds nothing to the common mark.
        if (tab != kDogTab || DataModel::CurrentLevel().Value() >= kDogTabFromLevel) {
            for (int32_t item : tabs[tab].gold) count += CheckAvailable(gold, tab, item);
            for (int32_t item : tabs[tab].diamond) count += CheckAvailable(diamonds, tab, item);
        }
        if (tab < static_cast<int32_t>(availableSkinTabMark.size()))
            if (auto* mark = availableSkinTabMark[tab].Get()) mark->SetActive(count > 0);
        // Kept apart from the mark above, so a tab without a wired mark still counts for the
        // common one.
        any = any || count > 0;
    }
    if (auto* mark = availableSkinMark.Get()) mark->SetActive(any);
    return any;
}

void GameManager::CheckInventoryItemsAvailable() {
    for (const auto& item : availableInventoryItems)
        if (auto* i = item.Get()) i->CheckIsUnlocked();
}

void GameManager::ChangeSkins() {
    for (const auto& skin : changeableSkins)
        if (auto* s = skin.Get()) s->ChangeSkins();
}

void GameManager::ResetPoliceAnimators() {
    const int32_t selected = DataModel::SelectedCharacter().Value();
    // The saved selection is used as an index, so it is checked at both ends, and the slot for
    // null, before the animator is touched.
    if (selected < 0 || selected >= static_cast<int32_t>(policeAnimators.size()) || !policeAnimators[selected]) {
        ZeltaLogger::LogWarning("GameManager: no police animator for character " + std::to_string(selected) + ".");
        return;
    }
    policeAnimators[selected]->Play("T-Pose@Breathing Idle");
}

void GameManager::PlayUfoAppearSound() {
    // Without a sound manager only the sound is dropped; the vibration below still comes.
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlaySeries(ZeltaSDK::WhichSound::Ufo, 0.0f, -1.0f);
    ZeltaSDK::Helper::Vibrate(VibrationType::Light);
}

void GameManager::PlaySuccessSound() {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Success, -1.0f);
    ZeltaSDK::Helper::Vibrate(VibrationType::Light);
}

void GameManager::PlayLeaderSound() {
    if (auto* sound = ZeltaSDK::SoundManager::instance())
        sound->PlaySeries(ZeltaSDK::WhichSound::Leaderboard, 0.075f, -1.0f);
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Light, 0.3f);
}

// Returns true only when the address was handed to the platform. The link buttons rely on this to
// record a click only for a link that was opened.
bool GameManager::OpenLink(const std::string& url) {
    // Links come from the remote configuration: only a web page over TLS may open.
    constexpr std::string_view kScheme = "https://";
    const bool https = url.size() > kScheme.size() && url.compare(0, kScheme.size(), kScheme) == 0 &&
                       url.find_first_of(" \t\r\n") == std::string::npos;
    if (!https) {
        ZeltaLogger::LogWarning("GameManager: the link '" + url + "' is not an absolute https address; it is not opened.");
        return false;
    }
    engine::Application::OpenURL(url);
    return true;
}

void GameManager::Button_Discord() {
    if (OpenLink(DataModel::DiscordLink().Value())) DataModel::DiscordLinkClicked().SetValue(true);
}

void GameManager::Button_Instagram() {
    if (OpenLink(DataModel::InstagramLink().Value())) DataModel::InstagramLinkClicked().SetValue(true);
}

void GameManager::Button_Tiktok() {
    if (OpenLink(DataModel::TiktokLink().Value())) DataModel::TiktokLinkClicked().SetValue(true);
}

std::string GameManager::GetTimestamp() {
    const std::string stored = DataModel::AccountID().Value();
    // "X" stands for no account id. The substitute is the current time down to the millisecond, 17
    // digits; it is not stored here, so two calls can give different values.
    if (stored != "X") return stored;
    return engine::DateTime::Now().ToString("yyyyMMddHHmmssfff");
}
