// The avatar screen as the main page builds it: the opening, equipping, buying with gold, and the
// nickname field with its font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/objects/Transform.h"
#include "engine/ui/UIText.h"
#include "flow/MainPageFixture.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/toasts/InGameNotification.h"
#include "progression/AvatarListItem.h"
#include "progression/AvatarManager.h"
#include "progression/BuyPanel.h"
#include "progression/InventoryTabManager.h"
#include "services/analytics/AmplitudeManager.h"

namespace {

using ZeltaSDK::DataModel;

// Drives the avatar screen of a built main page through its cells, tabs and nickname field, then
// checks saved data, sprites, toasts and analytics events. The constructor prepares language,
// analytics and a toast pool before Build makes the page and hands over the screen. Tests act
// through the buttons' onClick handlers and read the outcome with Named, which counts from an
// event number noted earlier, and Toasts. Because a tap right after opening is ignored, Open lets
// frames pass before a test goes on.
class AvatarScreenTest : public main_page_test::MainPageTest {
protected:
    AvatarScreenTest() {
        DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
        AmplitudeManager::InitSDK("k", "");
        auto& toasts = world.CreateObject("Toasts").AddComponent<InGameNotiManager>();
        auto& toastObject = toasts.gameObject().CreateChild("Toast");
        auto& toast = toastObject.AddComponent<InGameNotification>();
        toast.message = toastObject.CreateChild("Text").AddComponent<engine::UIText>();
        toasts.notifications.emplace_back(toast);
        InGameNotiManager::SetShownListener([this](const std::string& text) { shownToasts.push_back(text); });
        Build();
        screen = page->avatarManager.Get();
    }
    // The listener captures this and is held outside the fixture, so it has to go before
    // shownToasts does; a toast shown later would otherwise write into a destroyed object.
    ~AvatarScreenTest() override { InGameNotiManager::SetShownListener({}); }

    // Opens the screen and lets its first frame pass.
    void Open() {
        screen->gameObject().SetActive(true);
        world.Step(2);
    }
    void TapCell(bool avatar, int i) {
        const auto& cells = avatar ? screen->avatarListImg : screen->frameListImg;
        cells[static_cast<size_t>(i)]->GetComponent<engine::Button>()->onClick.Invoke();
    }
    void Tap(const std::string& pathUnderScreen) {
        // Calls the handler directly, so a button reacts here whether or not it is visible.
        screen->gameObject().Find(pathUnderScreen)->GetComponent<engine::Button>()->onClick.Invoke();
    }
    bool Shown(const std::string& pathUnderScreen) const {
        const engine::GameObject* go = screen->gameObject().Find(pathUnderScreen);
        // activeInHierarchy also takes hidden parents into account, so an object inside a closed
        // panel is not shown; neither is a path that finds nothing.
        return go && go->activeInHierarchy();
    }
    std::vector<std::string> Toasts() {
        // The wait gives a pending toast time to appear. The list keeps growing until a test
        // clears it.
        world.StepSeconds(1.0f);
        return shownToasts;
    }
    std::vector<sdk::analytics::LocalAnalyticsClient::Event> Named(const std::string& name, size_t from = 0) const {
        std::vector<sdk::analytics::LocalAnalyticsClient::Event> out;
        // from is an event count taken earlier, which leaves out events sent before the action
        // under test.
        for (const auto& e : EventsSince(from))
            if (e.name == name) out.push_back(e);
        return out;
    }

    AvatarManager* screen = nullptr;
    std::vector<std::string> shownToasts;
};

TEST_F(AvatarScreenTest, OpensWithTheDefaultNameIgnoresTheFirstFrameAndEquipsAnOwnedAvatar) {
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->avatarListImg.size(), 35u);
    ASSERT_EQ(screen->frameListImg.size(), 11u);
    screen->gameObject().SetActive(true);
    // Before the screen is ready a tap does nothing.
    TapCell(true, 3);
    // The tap on cell 3 came before a frame had passed, so the saved index is still 0.
    EXPECT_EQ(DataModel::AvatarIndex().Value(), 0);
    EXPECT_EQ(DataModel::Nickname().Value(), Localizator::Localize(345, ""));
    EXPECT_EQ(screen->inputField->text(), DataModel::Nickname().Value());
    // Avatars 30 to 34 and frames 6 to 10 are locked at first.
    for (int i : {0, 29, 30, 34})
        EXPECT_EQ(screen->avatarListImg[static_cast<size_t>(i)]->locked->activeSelf(), i >= 30) << "avatar " << i;
    for (int i : {5, 6})
        EXPECT_EQ(screen->frameListImg[static_cast<size_t>(i)]->locked->activeSelf(), i >= 6) << "frame " << i;

    world.Step(2);
    // Taken after the opening frames, so only events of the taps are counted.
    const size_t before = analytics->Events().size();
    TapCell(true, 3);
    EXPECT_EQ(DataModel::AvatarIndex().Value(), 3);
    EXPECT_EQ(page->avatarImg->sprite, "avatar_3");
    EXPECT_EQ(screen->avatarImg->sprite, "avatar_3");
    EXPECT_FALSE(screen->buyPanel->gameObject().activeSelf());
    // The border sits on the equipped cell.
    EXPECT_EQ(screen->avatarSelectedBorder->position(), screen->avatarListImg[3]->gameObject().transform().position());
    const auto changes = Named("AvatarChange", before);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].properties.Find("avatar_name")->Int(), 3);

    // The frame tab shows the frames and equips one the same way.
    screen->tabManager->OnButtonClick(1);
    EXPECT_TRUE(screen->framePage->activeSelf());
    EXPECT_FALSE(screen->avatarPage->activeSelf());
    TapCell(false, 2);
    EXPECT_EQ(DataModel::FrameIndex().Value(), 2);
    EXPECT_EQ(page->frameImg->sprite, "frame_2");
}

TEST_F(AvatarScreenTest, ALockedOneIsBoughtWithEnoughGoldAndOtherwiseOnlyToasts) {
    struct Case {
        bool avatar;
        int index;
        int gold;
        bool bought;
    };
    // Both prices are 1000: exactly 1000 is enough, 999 is one short, and 1200 leaves 200.
    for (const Case& c : {Case{true, 33, 1000, true}, Case{true, 33, 999, false}, Case{false, 10, 1200, true}}) {
        SCOPED_TRACE((c.avatar ? "avatar " : "frame ") + std::to_string(c.index) + " with " + std::to_string(c.gold));
        // The cases share one screen and one store, so locks, equipped items, gold and the toast
        // list are put back, and the screen is closed and opened again to show them.
        DataModel::UnlockedAvatars().SetItem(33, false);
        DataModel::UnlockedFrames().SetItem(10, false);
        DataModel::AvatarIndex().SetValue(0);
        DataModel::FrameIndex().SetValue(0);
        DataModel::GoldCount().SetValue(c.gold);
        shownToasts.clear();
        screen->gameObject().SetActive(false);
        Open();
        if (!c.avatar) screen->tabManager->OnButtonClick(1);
        const size_t before = analytics->Events().size();
        TapCell(c.avatar, c.index);
        BuyPanel& panel = *screen->buyPanel;
        ASSERT_TRUE(panel.gameObject().activeSelf());
        EXPECT_EQ(panel.costText->text(), "1000");
        EXPECT_EQ(panel.currentMoney[0]->text(), std::to_string(c.gold));
        EXPECT_EQ(Shown("BuyPanel/AvatarPanel/NotEnoughGold"), !c.bought);
        // Tapped in the short case too, where it must change nothing and give just the toast.
        Tap("BuyPanel/AvatarPanel/UnlockButton");
        const auto& unlocked = c.avatar ? DataModel::UnlockedAvatars() : DataModel::UnlockedFrames();
        EXPECT_EQ(unlocked.Item(c.index), c.bought);
        EXPECT_EQ(DataModel::GoldCount().Value(), c.bought ? c.gold - 1000 : c.gold);
        // Buying also equips the item; without a purchase index 0 stays.
        EXPECT_EQ((c.avatar ? DataModel::AvatarIndex() : DataModel::FrameIndex()).Value(), c.bought ? c.index : 0);
        const auto changes = Named("AvatarChange", before);
        if (c.bought) {
            ASSERT_EQ(changes.size(), 1u);
            EXPECT_EQ(changes[0].properties.Find(c.avatar ? "avatar_name" : "frame_name")->Int(), c.index);
            if (c.avatar) {
                EXPECT_FALSE(screen->avatarListImg[33]->locked->activeSelf());
            }
            EXPECT_EQ(Toasts(), std::vector<std::string>{});
        } else {
            EXPECT_TRUE(changes.empty());
            EXPECT_EQ(Toasts(), std::vector<std::string>{Localizator::Localize(737, "")});
        }
    }
}

TEST_F(AvatarScreenTest, TypedCharactersTheFontLacksAreRemovedWithAToastAndOneNameChangeIsSentAtClose) {
    // Set before opening, since the name at opening is what the event at close reports as
    // old_name.
    DataModel::Nickname().SetValue("Rookie");
    Open();
    const size_t before = analytics->Events().size();
    engine::InputField& field = *screen->inputField;
    ASSERT_EQ(field.fontAsset, "NameFont");
    EXPECT_TRUE(field.Type("Max#1<3"));
    // # and < are dropped and the rest kept, and two removed characters give a single toast.
    EXPECT_EQ(field.text(), "Max13");
    EXPECT_EQ(DataModel::Nickname().Value(), "Max13");
    EXPECT_EQ(Toasts(), std::vector<std::string>{Localizator::Localize(879, "")});
    // Text set by code reaches the change handler unchecked; its own re-set runs it again with the
    // cleaned text, which is what stays stored.
    field.SetText("Ana,Bel");
    EXPECT_EQ(field.text(), "AnaBel");
    EXPECT_EQ(DataModel::Nickname().Value(), "AnaBel");
    // These letters are in the font, so the name stays as typed.
    EXPECT_TRUE(field.Type("Şükrü"));
    EXPECT_EQ(DataModel::Nickname().Value(), "Şükrü");

    screen->OnCloseButtonClick();
    EXPECT_FALSE(screen->gameObject().activeSelf());
    const auto names = Named("NameChange", before);
    // The name changed three times while the screen was open, yet one event goes out, from Rookie
    // to the last name; Max13 and AnaBel are not reported.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].properties.Find("old_name")->Text(), "Rookie");
    EXPECT_EQ(names[0].properties.Find("new_name")->Text(), "Şükrü");
    // Opened and closed without typing: nothing more is sent.
    Open();
    screen->OnCloseButtonClick();
    // Still counted from the first opening: the total stays 1, so the second visit added none.
    EXPECT_EQ(Named("NameChange", before).size(), 1u);
}

TEST_F(AvatarScreenTest, AFieldWithoutAFontKeepsTheNameAndSaysWhy) {
    Open();
    // With no font there is nothing to check characters against, so even the # that was removed in
    // the test above is kept.
    screen->inputField->fontAsset.clear();
    EXPECT_TRUE(screen->inputField->Type("Max#1"));
    EXPECT_EQ(DataModel::Nickname().Value(), "Max#1");
    EXPECT_TRUE(world.logs().Contains("Font Asset should not be a null! Please Fix this"));
}

}  // namespace
