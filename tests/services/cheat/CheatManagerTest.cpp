// CheatManager's widgets after the password: each sets its value once, refuses a number that would
// index out of range, and the result buttons act only while a level plays.
#include "core/events/ResourceEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/events/FirebaseEvents.h"
#include "engine/device/Clipboard.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/cheat/DeveloperPanelsFixture.h"

namespace cheat_test {
namespace {


class CheatManagerTest : public DeveloperPanelsTest {
protected:
    // Analytics has to be started before a test body runs, since the tests read the resource
    // changes back from the local analytics client.
    CheatManagerTest() { AmplitudeManager::InitSDK("k", ""); }

    // Takes the event count noted before an action, so changes reported during setup or while the
    // panel opened are left out.
    std::vector<services_test::LocalAnalyticsClient::Event> ChangesSince(size_t from) const {
        std::vector<services_test::LocalAnalyticsClient::Event> out;
        for (auto& e : EventsSince(from))
            if (e.name == "ResourceChange") out.push_back(e);
        return out;
    }
    std::string Widget(const std::string& name) const { return std::string(kManager) + "/Panel/" + name; }
};

TEST_F(CheatManagerTest, TicketsGoThroughTheResourcesWhileGoldAndDiamondsAreWrittenDirectly) {
    DataModel::OwnedSkipItCount().SetValue(5);
    DataModel::GoldCount().SetValue(100);
    DataModel::DiamondCount().SetValue(3);
    Open(kManager);
    EXPECT_EQ(Find(Widget("ticket/Input"))->GetComponent<engine::InputField>()->text(), "5");

    // Noted after the panel is open and the starting balances are set, so that just the three
    // edits below are counted.
    const size_t from = analytics->Events().size();
    Apply("ticket", "12");
    Apply("gold", "40");
    Apply("diamond", "9");
    EXPECT_EQ(DataModel::OwnedSkipItCount().Value(), 12);
    EXPECT_EQ(DataModel::GoldCount().Value(), 40);
    EXPECT_EQ(DataModel::DiamondCount().Value(), 9);
    const auto changes = ChangesSince(from);
    // Of the three edits the ticket one alone is reported. Gold going from 100 to 40 and diamonds
    // from 3 to 9 leave no ResourceChange event.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].properties.Find("resource_name")->Text(), "skip_rv_ticket");
    // The event carries the difference and not the typed number: 12 typed over a balance of 5 is a
    // change of 7.
    EXPECT_EQ(changes[0].properties.Find("change_amount")->Int(), 7);
    EXPECT_EQ(changes[0].properties.Find("balance")->Int(), 12);
    EXPECT_EQ(changes[0].properties.Find("context")->Text(), "cheat_panel");
    EXPECT_EQ(Caption(Widget("ticket/Button")), "Applied");
}

TEST_F(CheatManagerTest, NumbersThatWouldIndexOutOfRangeChangeNothing) {
    DataModel::RankIndex().SetValue(1);
    DataModel::CurrentLevel().SetValue(4);
    DataModel::SelectedDog().SetValue(2);
    Open(kManager);
    struct Case {
        const char* widget;
        const char* typed;
        int32_t (*read)();
        int32_t expected;
    };
    // The rows run in order on the same data, so an expected value can come from an earlier row.
    // Rank 20 is cut to 12, and -3 then leaves that 12 alone instead of becoming 0. A level of -1
    // or "seven" keeps the 4 set above, while 18 is taken. The gun row expects 0, the value it
    // starts with, because the test never sets it.
    const Case cases[] = {
        {"rankUI", "20", [] { return DataModel::RankIndex().Value(); }, 12},
        {"rankUI", "-3", [] { return DataModel::RankIndex().Value(); }, 12},
        {"levelIndex", "-1", [] { return DataModel::CurrentLevel().Value(); }, 4},
        {"levelIndex", "seven", [] { return DataModel::CurrentLevel().Value(); }, 4},
        {"levelIndex", "18", [] { return DataModel::CurrentLevel().Value(); }, 18},
        {"dogIndex", "10", [] { return DataModel::SelectedDog().Value(); }, 2},  // dogs: a row of 10
        {"dogIndex", "-1", [] { return DataModel::SelectedDog().Value(); }, 2},
        {"dogIndex", "9", [] { return DataModel::SelectedDog().Value(); }, 9},
        {"gunIndex", "12", [] { return DataModel::SelectedGun().Value(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.widget) + " " + c.typed);
        // A fresh fill makes every widget applicable again.
        Open(kManager);
        Apply(c.widget, c.typed);
        EXPECT_EQ(c.read(), c.expected);
    }
}

TEST_F(CheatManagerTest, AToggleAppliesOnceUntilThePanelIsFilledAgain) {
    DataModel::IsAdActive().SetValue(true);
    Open(kManager);
    auto* toggle = Find(Widget("isAdActive/Toggle"))->GetComponent<engine::Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(Caption(Widget("isAdActive/Button")), "Apply");
    toggle->SetIsOn(false);
    Tap(Widget("isAdActive/Button"));
    EXPECT_FALSE(DataModel::IsAdActive().Value());
    // The second change is made on the widget alone. As the button already reads "Applied", the
    // tap must not carry it into the data.
    toggle->SetIsOn(true);
    EXPECT_EQ(Caption(Widget("isAdActive/Button")), "Applied");
    Tap(Widget("isAdActive/Button"));
    EXPECT_FALSE(DataModel::IsAdActive().Value()) << "applied once until the next fill";

    Open(kManager);
    EXPECT_EQ(Caption(Widget("isAdActive/Button")), "Apply");
    // Opening again refills the same toggle object from the data, so the unapplied "on" is dropped
    // and the stored false is shown.
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(CheatManagerTest, TheLoopPlaysTheChosenLevelTypeAndTheResultButtonsNeedALevel) {
    // Copied before the loop replaces the order, to compare with what the manager keeps.
    const std::vector<int32_t> order = levels->levelOrder;
    Open(kManager);
    Tap(Widget("showSuccess/Button"));
    EXPECT_TRUE(Toasted("No level playing"));
    // A refused result button leaves the panel open, whereas a loop that is accepted closes it, as
    // checked further down.
    EXPECT_TRUE(Shown(std::string(kManager) + "/Panel"));

    // This dropdown has 14 options and no "none" entry, so the option's position is the level type
    // itself: option 13 plays type 13.
    ASSERT_TRUE(Find(Widget("loopLevel/Dropdown"))->GetComponent<engine::Dropdown>()->PickOption(13));
    EXPECT_EQ(Find(Widget("loopLevel/Dropdown"))->GetComponent<engine::Dropdown>()->options.size(), 14u);
    Tap(Widget("loopLevel/Button"));
    EXPECT_EQ(levels->levelOrder, std::vector<int32_t>{13});
    // The replaced order is not lost; the manager keeps it in hardLevelOrder.
    EXPECT_EQ(Find(kManager)->GetComponent<CheatManager>()->hardLevelOrder, order);
    EXPECT_FALSE(Shown(std::string(kManager) + "/Panel"));
    EXPECT_EQ(levels->GetLevelOrderValue(), 13);
}

TEST_F(CheatManagerTest, TheLogConsoleShowsTheLastLogLinesOverTheGame) {
    Open(kManager);
    Find(Widget("enableLogger/Toggle"))->GetComponent<engine::Toggle>()->SetIsOn(true);
    Tap(Widget("enableLogger/Button"));
    // A text that is no number makes the panel log a line, which gives the console something known
    // to show.
    Apply("gold", "plenty");
    Tap(Widget("close/Button"));
    const std::string console = std::string(kManager) + "/InGameDebug";
    // The console sits beside the panel and not inside it, so it stays visible after the panel is
    // closed.
    EXPECT_TRUE(Shown(console));
    EXPECT_NE(Caption(console + "/Lines").find("Developer panel: the text is not a whole number"),
              std::string::npos)
        << Caption(console + "/Lines");
}

TEST_F(CheatManagerTest, TheTokenIsCopiedAndTheNotificationTriggerPublished) {
    // Published before the panel opens, because the token field is read right after opening and
    // must already hold the value.
    Zelta::Events::ZeltaBus::Publish(Zelta::Events::FirebaseEvents::ON_GET_FIREBASE_TOKEN, std::string("tok-123"));
    Open(kManager);
    EXPECT_EQ(Find(Widget("firebaseToken/Input"))->GetComponent<engine::InputField>()->text(), "tok-123");
    Tap(Widget("firebaseToken/Button"));
    EXPECT_EQ(engine::Clipboard::Text(), "tok-123");
    EXPECT_TRUE(Toasted("Token Copied"));
    EXPECT_EQ(Find(Widget("notiDropDown/Dropdown"))->GetComponent<engine::Dropdown>()->options.size(), 12u);
}

TEST_F(CheatManagerTest, ResetDataLeavesAFreshInstallStore) {
    Open(kManager);
    Tap(Widget("resetData/Button"));
    EXPECT_TRUE(engine::Application::quitRequested());
    // Carries out the requested quit before the store is checked, so anything saved again on the
    // way out would show up as an entry.
    world.runtime().Quit();
    EXPECT_TRUE(engine::PlayerPrefs::Store().Entries().empty());
    // The quit request is process-wide and would otherwise still be set for the next test.
    engine::Application::ClearQuitRequest();
}

}  // namespace
}  // namespace cheat_test
