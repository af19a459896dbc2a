/*
 * Runs the developer panel: taps and a password open it, then each widget is given a starting
 * value and a callback that changes the game. Widgets hand their values over as std::any, and the
 * With... adapters unpack them before the typed action runs. Callbacks that need the panel hold an
 * engine reference to it and test it first, since they may outlive it. Awake sets up the level
 * loop and the notification dropdown at once, while the rest waits for SubmitPassword to succeed.
 */
#include "services/cheat/CheatManager.h"

#include <any>
#include <functional>

#include "core/events/FirebaseEvents.h"
#include "core/events/LocalNotiEvents.h"
#include "core/events/NotificationTrigger.h"
#include "core/events/ZeltaBus.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/culture/NumberFormat.h"
#include "engine/device/Clipboard.h"
#include "engine/time/Time.h"
#include "flow/levels/LevelManager.h"
#include "flow/currency/ResourceManager.h"
#include "persistence/DataModel.h"
#include "services/cheat/ButtonElement.h"
#include "services/cheat/CheatActions.h"
#include "services/cheat/CheatPanelEntry.h"
#include "services/cheat/CopyElement.h"
#include "services/cheat/DropdownElement.h"
#include "services/cheat/InputFieldElement.h"
#include "services/cheat/ToggleElement.h"
#include "services/notifications/LocalNotiManager.h"

namespace Zelta::Game::Component::Cheat {

namespace {

using Zelta::Events::ZeltaBus;
using ZeltaSDK::DataModel;

constexpr float kTapPause = 0.9f;
constexpr float kTimerCap = 1.0f;

// A text field's apply: a whole number reaches `apply`; any other text changes nothing.
CheatCallback WithNumber(std::function<void(int32_t)> apply) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // type and unreadable text end in the same warning. "12" calls apply(12), while "abc" leaves
    // the value as it was.
    return [apply = std::move(apply)](std::any value) {
        const std::string* text = std::any_cast<std::string>(&value);
        int32_t number = 0;
        if (!text || !engine::NumberFormat::TryParseInt32(*text, number)) {
            Zelta::Utils::ZeltaLogger::LogWarning("Developer panel: the text is not a whole number; nothing changed.");
            return;
        }
        apply(number);
    };
}

CheatCallback WithBool(std::function<void(bool)> apply) {
    return [apply = std::move(apply)](std::any value) {
        // A value of another type is ignored without a warning.
        if (const bool* state = std::any_cast<bool>(&value)) apply(*state);
    };
}

CheatCallback WithIndex(std::function<void(int32_t)> apply) {
    return [apply = std::move(apply)](std::any value) {
        // The match is exact: the widget has to send an int32_t, as an index held in any other
        // integer type would be ignored.
        if (const int32_t* index = std::any_cast<int32_t>(&value)) apply(*index);
    };
}

// An unassigned widget is skipped, so a panel that lacks some of them still gets the others set
// up.
template <class W>
void InitWidget(const engine::Ref<W>& widget, std::any value, CheatCallback callback) {
    if (W* w = widget.Get()) w->Init(std::move(value), std::move(callback));
}

std::string Number(int32_t value) { return std::to_string(value); }

}  // namespace

// Starts hidden and locked. The token subscription is made here, not after the password, so that a
// token arriving earlier is kept for the panel.
void CheatManager::Awake() {
    CheatPanelEntry::SetActive(panel, false);
    cheatPanelActivated = false;
    ZeltaBus::Subscribe(Zelta::Events::FirebaseEvents::ON_GET_FIREBASE_TOKEN, this, &CheatManager::OnToken);
    InitLoopLevel();
    InitNotiDropDown();
}

void CheatManager::OnDestroy() {
    ZeltaBus::Unsubscribe(Zelta::Events::FirebaseEvents::ON_GET_FIREBASE_TOKEN, this, &CheatManager::OnToken);
}

void CheatManager::FixedUpdate() {
    // Taps must come less than 0.9 s apart, or the count starts over.
    if (timer > kTapPause) clickCounter = 0;
    // Growth stops once the cap is reached: from 0.98, a step of 0.05 gives 1.03 and the timer
    // then rests there, still above the tap pause.
    if (timer < kTimerCap) timer += engine::Time::deltaTime();
}

void CheatManager::OpenCheatPanel() { CheatPanelEntry::Tap(clickCounter, timer, cheatPanelActivated, passwordPanel, panel); }

void CheatManager::OnSubmitPasswordButtonClicked() {
    // The widgets are filled at this point, so their fields start from the values current when the
    // password is accepted.
    if (CheatPanelEntry::SubmitPassword(passwordInput, cheatPanelActivated, passwordPanel, panel)) InitWidgets();
}

// Sets the token widget up again so that it shows the new token; InitWidgets does the same for a
// token that came before the panel was opened.
void CheatManager::OnToken(std::string token) {
    _token = std::move(token);
    InitToken();
}

void CheatManager::InitToken() {
    engine::Ref<CheatManager> self(this);
    // The widget is given the token to start with, but a click reads _token through the panel, so
    // it copies the one held at that moment.
    InitWidget(firebaseToken, _token, [self](std::any) {
        if (!self) return;
        // A refused copy is ignored, as on the devices; the toast shows anyway.
        engine::Clipboard::SetText(self->_token);
        CheatActions::Toast("Token Copied");
    });
}

void CheatManager::InitLoopLevel() {
    engine::Ref<CheatManager> self(this);
    InitWidget(loopLevel, int32_t{0}, WithIndex([self](int32_t type) {
                   if (!self) return;
                   self->selectedLevel = type;
                   // The order is changed before LoadLevel runs, so the load already sees the
                   // looped type. The panel is hidden last, even when there is no level manager.
                   CheatActions::LoopLevel(type, self->hardLevelOrder);
                   if (LevelManager* levels = LevelManager::instance()) levels->LoadLevel(nullptr);
                   CheatPanelEntry::SetActive(self->panel, false);
               }));
}

void CheatManager::InitNotiDropDown() {
    engine::Ref<CheatManager> self(this);
    InitWidget(notiDropDown, int32_t{0}, WithIndex([self](int32_t index) {
                   // Only remembered here; CheckNotification uses it when one of the two
                   // notification buttons is pressed.
                   if (self) self->byPassNotiIndex = index;
               }));
}

// Both notification buttons come here and differ only in the event key they publish.
void CheatManager::CheckNotification(std::string_view key) const {
    using Zelta::SDK::Notification::LocalNotiManager;
    if (LocalNotiManager* noti = LocalNotiManager::instance(); noti && !noti->IsPermissionAuthorized())
        noti->RequestPermission();
    // The dropdown index is cast straight to the trigger, so the entries must follow the order of
    // the enum's values. Publishing does not wait for the answer to the permission request above.
    ZeltaBus::Publish(key, static_cast<Zelta::SDK::Notification::NotificationTrigger>(byPassNotiIndex));
}

void CheatManager::HidePanelAndConsole() {
    CheatPanelEntry::SetActive(panel, false);
    CheatPanelEntry::SetActive(ingamedebug, false);
}

void CheatManager::InitWidgets() {
    engine::Ref<CheatManager> self(this);
    InitWidget(levelIndex, Number(DataModel::CurrentLevel().Value()),
               WithNumber([](int32_t n) { CheatActions::SetCurrentLevel(n); }));
    InitWidget(crimeLevelIndex, Number(DataModel::CurrentCrimeLevel().Value()),
               WithNumber([](int32_t n) { CheatActions::SetCrimeLevel(n); }));
    // The rank callback needs the panel for its list of helpers, so with the panel gone the rank
    // is not stored either.
    InitWidget(rankUI, Number(DataModel::RankIndex().Value()), WithNumber([self](int32_t n) {
                   if (self) CheatActions::SetRank(n, self->helper);
               }));
    // The position in this array is the category number passed to SelectItem, so the order must
    // stay characters, dogs, cars, guns.
    const std::pair<engine::Ref<InputFieldElement>, int32_t> selections[] = {
        {characterIndex, DataModel::SelectedCharacter().Value()},
        {dogIndex, DataModel::SelectedDog().Value()},
        {carIndex, DataModel::SelectedCar().Value()},
        {gunIndex, DataModel::SelectedGun().Value()},
    };
    for (int32_t category = 0; category < 4; ++category) {
        const auto& [widget, selected] = selections[category];
        // The category is captured by value because the callback runs long after the loop has
        // ended.
        InitWidget(widget, Number(selected), WithNumber([category](int32_t n) { CheatActions::SelectItem(category, n); }));
    }
    InitWidget(diamond, Number(ResourceManager::GetDiamondCount()), WithNumber([self](int32_t n) {
                   // The count is stored even if the panel is gone; only refreshing the texts
                   // needs it. Gold works the same way.
                   DataModel::DiamondCount().SetValue(n);
                   if (self) CheatActions::ShowTexts(self->diaTexts, n);
               }));
    InitWidget(gold, Number(ResourceManager::GetGoldCount()), WithNumber([self](int32_t n) {
                   DataModel::GoldCount().SetValue(n);
                   if (self) CheatActions::ShowTexts(self->goldTexts, n);
               }));
    InitWidget(ticket, Number(ResourceManager::GetSkipAdTicketCount()), WithNumber([self](int32_t n) {
                   // The typed number is the wanted total, but the call is given the difference
                   // from the current count: with 3 tickets, typing 10 passes 7 and typing 1
                   // passes -2.
                   ResourceManager::SetSkipAdTicketCount(n - ResourceManager::GetSkipAdTicketCount(), CheatActions::kContext);
                   // Reads the count back instead of showing the typed number, so the texts match
                   // what the resource manager now holds.
                   if (self) CheatActions::ShowTexts(self->ticketTexts, ResourceManager::GetSkipAdTicketCount());
               }));
    InitToken();
    // Starts as off on every set-up because the console's visibility is not a stored value; the
    // three toggles after it start from DataModel.
    InitWidget(enableLogger, false, WithBool([self](bool on) {
                   if (self) CheatPanelEntry::SetActive(self->ingamedebug, on);
               }));
    InitWidget(isAdActive, DataModel::IsAdActive().Value(), WithBool([](bool on) { DataModel::IsAdActive().SetValue(on); }));
    InitWidget(byPassToggle, DataModel::ByPassNoti().Value(), WithBool([](bool on) { DataModel::ByPassNoti().SetValue(on); }));
    InitWidget(canLogNotiToggle, DataModel::CanLogNoti().Value(),
               WithBool([](bool on) { DataModel::CanLogNoti().SetValue(on); }));
    InitLoopLevel();
    InitNotiDropDown();
    InitWidget(checkNotiBtn, {}, [self](std::any) {
        if (self) self->CheckNotification(::LocalNotiEvents::ON_CHECK_NOTIFICATION);
    });
    InitWidget(byPassNotiBtn, {}, [self](std::any) {
        if (self) self->CheckNotification(::LocalNotiEvents::ON_BYPASS_NOTIFICATION);
    });
    // The panel closes only when the result panel was really shown. With no level playing,
    // ShowSuccess returns false and the panel stays open behind the toast; the fail button follows
    // the same rule.
    InitWidget(showSuccess, {}, [self](std::any) {
        if (self && CheatActions::ShowSuccess()) self->HidePanelAndConsole();
    });
    InitWidget(showFail, {}, [self](std::any) {
        if (self && CheatActions::ShowFail()) self->HidePanelAndConsole();
    });
    InitWidget(resetData, {}, [](std::any) { CheatActions::ResetData(); });
    // Hides the panel alone, so a debug console switched on above stays visible, unlike with
    // HidePanelAndConsole.
    InitWidget(close, {}, [self](std::any) {
        if (self) CheatPanelEntry::SetActive(self->panel, false);
    });
}

}  // namespace Zelta::Game::Component::Cheat
