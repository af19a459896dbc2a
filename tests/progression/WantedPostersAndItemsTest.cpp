// The wanted board as the main scene builds it: captures, the popup, the button's mark and claims;
// the game items' stock and the unlock popups' answers; the progress dots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/MainPageFixture.h"
#include "flow/scenes/ItemUnlockerContent.h"
#include "flow/scenes/WantedBoardContent.h"
#include "progression/ItemUnlocker.h"
#include "progression/RoadmapManager.h"
#include "progression/WantedPosterSystem.h"

namespace {

using ZeltaSDK::DataModel;

// Checks three pieces of the main scene's progression, each with its own fixture: the wanted
// board, the item unlocker and the row of progress dots. On the board a person's stored state goes
// from 0, wanted, to 1, captured, to 2, claimed, and the popup, mark, claim buttons and gold are
// read against it. The unlocker tests follow the stored stock and the one callback a waiting
// caller leaves. The dots are built by hand and read back as one line of text.
class WantedBoardTest : public main_page_test::MainPageTest {
protected:
    // The page is built first because the board is built onto it, and the board is then reached
    // through the game manager. Balances are cleared last, so the gold seen in a test comes from
    // its claims.
    WantedBoardTest() {
        DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
        Build();
        game = world.CreateObject("Game").AddComponent<GameManager>();
        MainSceneNew::BuildWantedBoard(*PageObject().scene(), PageObject(), *page, *game);
        board = game->wantedPosterSystem.Get();
        SetBalances(0, 0, 0);
    }
    // This runs before the base fixtures are torn down, so their members are still alive here.
    ~WantedBoardTest() override { ForgetProcessState(); }

    engine::GameObject& Poster(int j) const { return *board->itemHolders[static_cast<size_t>(j)]; }
    // The whole parent chain counts, so a claim button on a closed board is not shown.
    bool ClaimShown(int j) const { return board->wantedUIElems[static_cast<size_t>(j)].claimReferance->activeInHierarchy(); }
    bool PopupShown() const { return board->popupPanel->activeSelf(); }
    bool Marked() const { return board->exclamationMark->activeSelf(); }
    // One digit per person in index order: with person 6 captured the text is 000000100. A list
    // that was never stored gives an empty text.
    std::string States() const { return DataModel::WantedPersonCaptured().Value() ? Join(*DataModel::WantedPersonCaptured().Value()) : ""; }
    static std::string Join(const std::vector<int32_t>& v) {
        std::string out;
        for (int32_t x : v) out += std::to_string(x);
        return out;
    }
    // Goes through the button's own click, so it also covers the wiring from the button to the
    // claim.
    void TapClaim(int j) {
        board->wantedUIElems[static_cast<size_t>(j)].claimReferance->GetComponent<engine::Button>()->onClick.Invoke();
    }

    engine::Ref<GameManager> game;
    WantedPosterSystem* board = nullptr;
};

TEST_F(WantedBoardTest, ACaptureMarksThePersonPopsThePosterAndIsClaimedOnceFromTheBoard) {
    ASSERT_NE(board, nullptr);
    // The tests index people up to 8, so the run stops here if the list has another size.
    ASSERT_EQ(board->wantedPeoples.size(), 9u);
    board->Init();
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(Marked());
    EXPECT_EQ(game->wantedPosterButton.Get(), Find("CrimeBoardButton"));

    // Captured in a level: state 1, the popup with the person and the captured stamp, the mark.
    game->SetWantedPersonCaptured(WantedPersonEnum::LevelStreetCop_Thief);
    // The enum value is the index in the list: this thief is person 6, hence the seventh digit.
    EXPECT_EQ(States(), "000000100");
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(Marked());
    EXPECT_EQ(board->popupItem.charNameTextMP->text(), board->wantedPeoples[6].personName);
    EXPECT_EQ(board->popupItem.CapturedCaption()->text(), "CAPTURED");
    EXPECT_EQ(board->popupItem.wantedTextMP->text(), "WANTED");
    // A second capture of the same person does nothing.
    board->popupPanel->SetActive(false);
    // The popup was closed just before, so its coming back would show a capture handled twice.
    game->SetWantedPersonCaptured(WantedPersonEnum::LevelStreetCop_Thief);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(States(), "000000100");

    // The board's button opens it: only the captured person has a claim button.
    Find("CrimeBoardButton")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(board->holderPanel->activeSelf());
    for (int j = 0; j < 9; ++j) EXPECT_EQ(ClaimShown(j), j == 6) << j;
    EXPECT_EQ(board->wantedUIElems[6].ClaimLabel()->text(), "CLAIM");
    EXPECT_EQ(board->wantedUIElems[6].rewardTextMP->text(), "REWARD");
    EXPECT_TRUE(board->wantedUIElems[6].holderCapturedBG->activeSelf());
    EXPECT_FALSE(board->wantedUIElems[0].holderCapturedBG->activeSelf());

    // Claimed: the reward paid and flown in, state 2, no claim button, no mark; a second claim pays nothing.
    const int32_t reward = board->wantedPeoples[6].personCapturedMoney;
    TapClaim(6);
    // Person 6 is already claimed and person 3 was never captured. Only state 1 pays, so the gold
    // stays at a single reward.
    board->OnClaimObject(6);
    board->OnClaimObject(3);  // still wanted
    EXPECT_EQ(DataModel::GoldCount().Value(), reward);
    // The board's own fly-in, on the board's canvas, so that it is not drawn under the board.
    ASSERT_TRUE(board->goldUfo);
    EXPECT_EQ(board->goldUfo->RewardAmount(), reward);
    EXPECT_TRUE(board->goldUfo->gameObject().activeSelf());
    EXPECT_EQ(board->goldUfo->gameObject().transform().parent(), &board->gameObject().transform());
    EXPECT_FALSE(page->GoldUFO()->gameObject().activeSelf());
    EXPECT_EQ(States(), "000000200");
    EXPECT_FALSE(ClaimShown(6));
    EXPECT_FALSE(Marked());
    EXPECT_TRUE(board->wantedUIElems[6].capturedObjectTextHolder->activeSelf());

    // The board is complete with the ninth claim, and only then.
    for (int j = 0; j < 9; ++j) {
        // Person 6 was claimed above and is already at 2.
        if (j == 6) continue;
        board->SetWantedArrested(static_cast<WantedPersonEnum>(j));
        // A capture alone does not complete the board: with the last person the states are
        // 222222221, and the board is complete only after that claim.
        EXPECT_FALSE(WantedPosterSystem::IsBoardComplete());
        board->OnClaimObject(j);
    }
    EXPECT_TRUE(WantedPosterSystem::IsBoardComplete());
    EXPECT_EQ(States(), "222222222");
    // Outside the nine: logged, nothing changes.
    board->SetWantedArrested(static_cast<WantedPersonEnum>(9));
    // 9 is one past the last person.
    EXPECT_TRUE(world.logs().Contains("is not a wanted person"));
    // An unknown id gives an entry with an empty name.
    EXPECT_EQ(board->GetFromDataID(12).personName, "");
}

TEST_F(WantedBoardTest, TheMarkAtStartFollowsAStoredCaptureAndItsRewardWaitsForTheBoard) {
    // The state is written before Init, as if it had been saved in an earlier session.
    DataModel::WantedPersonCaptured().SetItem(2, 1);
    board->Init();
    EXPECT_TRUE(Marked());
    // The popup belongs to the moment of capture; a capture found in storage raises only the mark.
    EXPECT_FALSE(PopupShown());
    board->Button_OpenPanel();
    EXPECT_TRUE(ClaimShown(2));
    TapClaim(2);
    // Init and opening the board pay nothing; the gold arrives with the claim.
    EXPECT_EQ(DataModel::GoldCount().Value(), board->wantedPeoples[2].personCapturedMoney);
    board->Button_ClosePanel();
    EXPECT_FALSE(board->holderPanel->activeSelf());
}

// Sets up the unlocker on an emptied save, so the stock of the nine items starts at zero.
class ItemUnlockerTest : public services_test::ServicesTest {
protected:
    ItemUnlockerTest() {
        // The preferences are opened in this test's own data directory before the saved state is
        // forgotten.
        engine::PlayerPrefs::Open(world.dataDir());
        zelta::testsupport::ForgetSavedState();
        engine::GameObject& any = world.CreateObject("Anchor");
        // The anchor object is there only to reach the scene that the builder needs.
        MainSceneNew::BuildItemUnlocker(*any.scene());
        unlocker = ItemUnlocker::Instance();
    }
    ItemUnlocker* unlocker = nullptr;
};

TEST_F(ItemUnlockerTest, AGrantAddsTheItemsCountAndEachWaitingCallerGetsOneAnswer) {
    ASSERT_NE(unlocker, nullptr);
    ASSERT_EQ(unlocker->items.size(), 9u);
    // The count is set here, so the 2 expected below does not depend on the scene's own reward
    // values.
    unlocker->items[6].rewardCount = 2;
    // The stock is indexed by the enum value, and this item is number 6.
    unlocker->AddItem(GameItemType::Spike);
    EXPECT_EQ(*DataModel::OwnedGameItems().Value(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 2, 0, 0}));
    // 9 is one past the last item, so the stock stays as it was.
    unlocker->AddItem(static_cast<GameItemType>(9));
    EXPECT_EQ(*DataModel::OwnedGameItems().Value(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 2, 0, 0}));

    struct Name {
        int32_t type;
        const char* name;
    };
    // Both ends of the range are covered, 0 and 8, and the values just outside them, which give an
    // empty name.
    for (const Name& n : std::vector<Name>{{0, "motorcycle"}, {4, "pepper_spray"}, {7, "car_tow"}, {8, "car_plate"},
                                           {9, ""}, {-1, ""}})
        EXPECT_EQ(ItemUnlocker::GetItemName(static_cast<GameItemType>(n.type)), n.name);

    std::vector<bool> answers;
    // Closing with nobody waiting only hides the popup.
    unlocker->rewardPopup->SetActive(true);
    unlocker->OnCloseButtonClick();
    EXPECT_FALSE(unlocker->rewardPopup->activeSelf());
    EXPECT_TRUE(answers.empty());

    // Declined: one false, and a second close answers nobody.
    unlocker->response = [&](bool taken) { answers.push_back(taken); };
    unlocker->rewardPopup->SetActive(true);
    unlocker->OnCloseButtonClick();
    // The callback is used up by the first close, so there is no second false.
    unlocker->OnCloseButtonClick();
    EXPECT_EQ(answers, std::vector<bool>{false});

    // Taken: the unlock popup's animation ends the grant with one true.
    unlocker->response = [&](bool taken) { answers.push_back(taken); };
    unlocker->rewardPopup->SetActive(true);
    // Taking the item swaps the popups at once, but the answer waits for the animation.
    unlocker->UnlockItem();
    EXPECT_FALSE(unlocker->rewardPopup->activeSelf());
    EXPECT_TRUE(unlocker->unlockPopup->activeSelf());
    // After 1.0 s the list still holds only the earlier false; by 1.6 s the true has arrived and
    // the unlock popup is hidden.
    world.StepSeconds(1.0);
    EXPECT_EQ(answers, std::vector<bool>{false});
    world.StepSeconds(0.6);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_FALSE(unlocker->unlockPopup->activeSelf());
}

// Builds the dots widget without the main scene: a head, six dots and an end cap in a horizontal
// row, with a background beside it.
class RoadmapDotsTest : public services_test::ServicesTest {
protected:
    RoadmapDotsTest() {
        engine::GameObject& canvas = engine::UIBuilder::CreateCanvas("Canvas").gameObject();
        engine::GameObject& widget = engine::UIBuilder::CreateElement(canvas, "Dots", {800, 100});
        dots = widget.AddComponent<RoadmapManager>();
        engine::GameObject& row = engine::UIBuilder::CreateElement(widget, "Row", {100, 100});
        row.AddComponent<engine::HorizontalLayoutGroup>().spacing = 10.0f;
        // The image sits on the same object as the returned rectangle, which is how a dot's sprite
        // is found again later.
        const auto piece = [&](const std::string& name, float width) {
            auto& image = engine::UIBuilder::CreateElement(row, name, {width, 40}).AddComponent<engine::Image>();
            return engine::Ref<engine::RectTransform>(&engine::UIBuilder::Rect(image.gameObject()));
        };
        // Pieces join the row in the order they are made, so the head has to come first and the
        // end cap last.
        dots->headOfRoad = piece("Head", 30);
        // Six dots are made but five are shown, so the sixth is there to be hidden.
        for (int k = 0; k < 6; ++k) dots->roadmapItems.push_back(piece("Dot" + std::to_string(k), 50));
        dots->endOfRoad = piece("End", 20);
        dots->backImg = engine::Ref<engine::RectTransform>(
            &engine::UIBuilder::Rect(engine::UIBuilder::CreateElement(widget, "Back", {10, 70})));
        dots->preSprite = "pre";
        dots->currentSprite = "cur";
        dots->nextSprite = "next";
        dots->headSprite = "head";
        dots->endSprite = "end";
        dots->showHeadOfRoad = true;
        dots->showBackground = true;
    }
    // A hidden dot is still listed with its sprite, behind the word hidden, so one comparison
    // covers both its look and its visibility.
    std::string Row() const {
        std::string out;
        for (const auto& dot : dots->roadmapItems)
            out += (dot->gameObject().activeSelf() ? "" : "(hidden)") + dot->gameObject().GetComponent<engine::Image>()->sprite + " ";
        return out;
    }
    engine::Ref<RoadmapManager> dots;
};

TEST_F(RoadmapDotsTest, DotsBeforeTheCurrentOnePassedTheRestComingAndTheRowSizedToWhatShows) {
    struct Case {
        int32_t data;
        const char* row;
    };
    // The current dot is the number modulo 5: 7 gives index 2 with two dots passed before it, 5
    // starts again at index 0 and 4 is the last one shown. All cases use the same widget, so dots
    // passed under 7 must turn back to coming under 0.
    for (const Case& c : std::vector<Case>{{7, "pre pre cur next next (hidden)next "},
                                           {0, "cur next next next next (hidden)next "},
                                           {5, "cur next next next next (hidden)next "},
                                           {4, "pre pre pre pre cur (hidden)next "}}) {
        SCOPED_TRACE(c.data);
        dots->Init(c.data);
        // The number is kept as given: 7 stays 7 and is not reduced to 2.
        EXPECT_EQ(dots->_data, c.data);
        EXPECT_EQ(Row(), c.row);
    }
    // Head 30 + five dots of 50 each followed by the 10 spacing, less one spacing; the end cap hidden.
    EXPECT_TRUE(dots->headOfRoad->gameObject().activeSelf());
    EXPECT_FALSE(dots->endOfRoad->gameObject().activeSelf());
    EXPECT_EQ(dots->headOfRoad->gameObject().GetComponent<engine::Image>()->sprite, "head");
    // The row was made 100 by 100 and becomes 320 wide and 40 high, the height of its pieces.
    const auto* row = dots->_horizontalLayout->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(row->sizeDelta().x, 30.0f + 5 * 60.0f - 10.0f);
    EXPECT_FLOAT_EQ(row->sizeDelta().y, 40.0f);
    // The background is 40 wider than the row, 360 in all, and keeps its own height of 70.
    EXPECT_FLOAT_EQ(dots->backImg->sizeDelta().x, 30.0f + 5 * 60.0f - 10.0f + 40.0f);
    EXPECT_FLOAT_EQ(dots->backImg->sizeDelta().y, 70.0f);
}

}  // namespace
