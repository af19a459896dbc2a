// The game manager's small services: affordability marks, the mediation-debugger gesture, social
// links and the account id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "flow/game/GameManager.h"
#include "services/ServicesFixture.h"

namespace {

using ZeltaSDK::DataModel;

// Builds a scene with just a game manager and its marks on top of the services fixture. The cases
// change the data models and then call the manager or feed it input frame by frame.
class GameManagerServicesTest : public services_test::ServicesTest {
protected:
    GameManagerServicesTest() {
        world.LoadScene("GameManagerServices", [this](engine::Scene& scene) {
            auto& go = scene.CreateGameObject("Managers");
            game = go.AddComponent<GameManager>();
            // The marks are added in tab order because the list index is the tab number that Mark
            // and the cases use.
            for (int tab = 0; tab < 4; ++tab) {
                auto& mark = go.CreateChild("TabMark" + std::to_string(tab));
                game->availableSkinTabMark.push_back(mark);
            }
            game->availableSkinMark = go.CreateChild("SkinMark");
        });
        world.Step();
        // Every price out of reach, so each case prices only what it tests.
        for (int tab = 0; tab < 4; ++tab) {
            const auto row = DataModel::InventoryAmounts().Item(tab);
            // One million is far above the 5000 that the richest case owns, so no item is
            // affordable until a case prices it.
            for (size_t i = 0; i < row->size(); ++i) DataModel::InventoryAmounts().SetItem(tab, static_cast<int32_t>(i), 1'000'000);
        }
    }
    ~GameManagerServicesTest() override {
        // The scenes go first, while the fixture they use is still alive. The URL handler is
        // cleared because the links test installs one that refers to a local variable of that
        // test.
        world.runtime().Scenes().UnloadEverything();
        engine::Application::SetUrlHandler(nullptr);
    }
    bool Mark(int tab) const { return game->availableSkinTabMark[tab]->activeSelf(); }

    // A one-finger tap: pressed in one frame, released in the next.
    void Tap() {
        engine::Input::PressPointer({100, 100});
        world.Step();
        engine::Input::ReleasePointer();
        world.Step();
    }

    engine::Ref<GameManager> game;
};

// CheckSkinsAvailable returns whether something was marked, and also switches the mark of the tab
// and the overall mark. All three must agree in each case.
TEST_F(GameManagerServicesTest, AnItemIsMarkedOnlyWhenItIsForSaleAndAffordable) {
    struct Case {
        const char* name;
        int32_t gold, diamonds, currentLevel;
        int32_t tab, item, price;
        bool owned;
        std::vector<int32_t> premium;
        bool marked;
    };
    // Neighbouring rows isolate one condition: the dog skin differs only in level 8 against 9, and
    // then in 299 gold against a price of 300. The diamond gun has 0 gold and exactly 30 diamonds
    // for a price of 30, so a balance equal to the price is enough.
    const Case cases[] = {
        {"a dog skin before level 9", 500, 0, 8, 1, 1, 300, false, {}, false},
        {"a dog skin from level 9", 500, 0, 9, 1, 1, 300, false, {}, true},
        {"too dear", 299, 0, 9, 1, 1, 300, false, {}, false},
        {"an owned car", 500, 0, 0, 2, 3, 300, true, {}, false},
        {"a premium gun", 500, 0, 0, 3, 4, 300, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1, 2}, false},
        {"a gun bought with diamonds", 0, 30, 0, 3, 11, 30, false, {}, true},
        {"a character not on the marked list", 5000, 5000, 0, 0, 4, 1, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataModel::GoldCount().SetValue(c.gold);
        DataModel::DiamondCount().SetValue(c.diamonds);
        DataModel::CurrentLevel().SetValue(c.currentLevel);
        DataModel::InventoryAmounts().SetItem(c.tab, c.item, c.price);
        DataModel::InventoryStates().SetItem(c.tab, c.item, c.owned);
        game->vipPremiumSkinItems = c.premium;
        EXPECT_EQ(game->CheckSkinsAvailable(), c.marked);
        EXPECT_EQ(Mark(c.tab), c.marked);
        EXPECT_EQ(game->availableSkinMark->activeSelf(), c.marked);
        // Puts the item out of reach again. A car left at 300 with its ownership cleared would be
        // marked in the next case, which also has 500 gold.
        DataModel::InventoryAmounts().SetItem(c.tab, c.item, 1'000'000);
        DataModel::InventoryStates().SetItem(c.tab, c.item, false);
    }
}

// The two seconds apply to each gap and not to the whole series: four gaps of 1.5 s take 6 s and
// still open the debugger, while a single gap of 2.5 s breaks the series.
TEST_F(GameManagerServicesTest, FiveTapsEachWithinTwoSecondsOfTheLastOpenTheMediationDebugger) {
    struct Case {
        const char* name;
        bool enabled;
        std::vector<double> gaps;  // seconds between the taps
        size_t opened;
    };
    const Case cases[] = {
        {"five taps 1.5 s apart", true, {1.5, 1.5, 1.5, 1.5}, 1},
        {"the fifth 2.5 s after the fourth", true, {1.5, 1.5, 1.5, 2.5}, 0},
        {"switched off remotely", false, {1.5, 1.5, 1.5, 1.5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataModel::MediationDebuggerEnabled().SetValue(c.enabled);
        world.StepSeconds(3.0);  // the last case's taps have expired
        // The log keeps growing over the cases, so only the difference from this count belongs to
        // the current one.
        const size_t before = world.logs().Count("Debugger panel activated.");
        Tap();
        for (double gap : c.gaps) {
            // A tap takes two frames itself. Taking them off makes the time from one press to the
            // next exactly the listed gap.
            world.StepSeconds(gap - 2 * world.frameSeconds());
            Tap();
        }
        EXPECT_EQ(world.logs().Count("Debugger panel activated.") - before, c.opened);
    }
}

// A refused link must neither reach the URL handler nor set the clicked flag. The refused rows
// cover other schemes, an empty link and an address with a space.
TEST_F(GameManagerServicesTest, SocialLinksOpenOnlyAsAbsoluteHttpsAddresses) {
    std::vector<std::string> opened;
    engine::Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        std::string link;
        bool opens;
    };
    const Case cases[] = {
        {"https://discord.gg/zelta", true},
        {"http://discord.gg/zelta", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
        {"https://x.example/a b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // The handler appends and the flag stays set once clicked, so both are reset or an earlier
        // case would show through.
        opened.clear();
        DataModel::DiscordLink().SetValue(c.link);
        DataModel::DiscordLinkClicked().SetValue(false);
        game->Button_Discord();
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.link} : std::vector<std::string>{});
        EXPECT_EQ(DataModel::DiscordLinkClicked().Value(), c.opens);
    }
}

// A stored id takes precedence, and the clock is used when there is none.
TEST_F(GameManagerServicesTest, TheAccountIdIsTheStoredOneOrTheLocalTimeToTheMillisecond) {
    // The world's clock started at 2026-01-01 12:00:00 UTC with no offset and has run a few frames.
    const std::string made = GameManager::GetTimestamp();
    // Seventeen digits are fourteen for date and time down to the second plus three for
    // milliseconds. Only the first fourteen are compared, because the frames already run have
    // moved the milliseconds.
    EXPECT_EQ(made.size(), 17u);
    EXPECT_EQ(made.find_first_not_of("0123456789"), std::string::npos) << made;
    EXPECT_EQ(made.substr(0, 14), "20260101120000");
    // The stored id names a different date from the world's clock, so a newly made one can't be
    // mistaken for it.
    DataModel::AccountID().SetValue("20250505050505123");
    EXPECT_EQ(GameManager::GetTimestamp(), "20250505050505123");
}

}  // namespace
