// The driver card's rows and colours, and the gas pedal ending its hint for good.
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "minigames/traffic/carplate/CastRayPointDrag.h"
#include "minigames/traffic/carplate/GasButtonIEventHandler.h"
#include "minigames/traffic/carplate/UICarIDController.h"
#include "persistence/DataModel.h"

namespace {

// Builds small object trees by hand, without the shipped scene, to test the driver card and the
// gas pedal on their own. Card wires a UICarIDController to a holder, a frame image, a face and
// three rows, and the card test feeds it character data and reads back colours, texts and row
// visibility. The pedal test joins a pedal to an aim rig and follows the hint flags and the aim
// through a press and a release.
struct Card {
    engine::testing::World world;
    UICarIDController* card = nullptr;

    Card() {
        engine::GameObject& root = world.CreateObject("Card");
        card = &root.AddComponent<UICarIDController>();
        card->holderInfoCard = engine::Ref<engine::GameObject>(&root.CreateChild("Holder"));
        card->outerIsCriminal = engine::Ref<engine::Image>(&root.AddComponent<engine::Image>());
        card->playerFace = engine::Ref<engine::Image>(&root.CreateChild("Face").AddComponent<engine::Image>());
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& row = root.CreateChild("Row");
            // The image sits on the row itself and the text on its child, so hiding the row hides
            // both. The two lists share an index: itemsTexts[1] belongs to the row of
            // itemsImages[1].
            card->itemsImages.emplace_back(&row.AddComponent<engine::Image>());
            card->itemsTexts.emplace_back(&row.CreateChild("Text").AddComponent<engine::UIText>());
        }
    }
    bool RowShown(int i) const { return card->itemsImages[static_cast<size_t>(i)]->gameObject().activeSelf(); }
};

TEST(CarPlateCard, RowsTakeTheStatusColourAndUnusedRowsHide) {
    struct Case {
        CarPlateCharDataStatus status;
        const char* frame;
        const char* rows;
    };
    // Orange is the case where frame and rows differ, red around yellow, so a mix-up of the two
    // colours shows there.
    for (const Case c : {Case{CarPlateCharDataStatus::SAFE, "green", "green"}, Case{CarPlateCharDataStatus::Orange, "red", "yellow"},
                         Case{CarPlateCharDataStatus::Red, "red", "red"}}) {
        SCOPED_TRACE(c.rows);
        // A fresh card for each status, so no colour or hidden row carries over from the case
        // before.
        Card f;
        CarPlaceCharData data;
        data.carPlateCharDataStatus = c.status;
        data.charFace = "face_x";
        // Two lines for three rows: rows 0 and 1 are filled and row 2 must hide.
        data.charData = {"Name: A", "Record: B"};
        f.card->OnSetCharItems(data);
        EXPECT_EQ(f.card->ColorName(f.card->outerIsCriminal->color), c.frame);
        EXPECT_TRUE(f.RowShown(0));
        EXPECT_TRUE(f.RowShown(1));
        EXPECT_FALSE(f.RowShown(2));
        EXPECT_EQ(f.card->itemsTexts[1]->text(), "Record: B");
        EXPECT_EQ(f.card->ColorName(f.card->itemsImages[0]->color), c.rows);
        EXPECT_EQ(f.card->ColorName(f.card->itemsImages[1]->color), c.rows);
        EXPECT_EQ(f.card->playerFace->sprite, "face_x");
    }
}

TEST(CarPlatePedal, PressingTheGasEndsTheHintForGoodAndFreezesTheAimWhileHeld) {
    engine::testing::World world;
    ZeltaSDK::DataModel::IsGasPedalTutorialActive().SetValue(true);
    engine::GameObject& go = world.CreateObject("Pedal");
    auto& rig = go.AddComponent<CastRayPointDrag>();
    auto& pedal = go.AddComponent<GasButtonIEventHandler>();
    pedal.castRayPointDrag = engine::Ref<CastRayPointDrag>(&rig);
    // The hint is held in two places, the DataModel value and the rig's own flag. Both start true
    // so the test can see that one press clears both.
    rig.SetIsGasPedalTutorialActive(true);
    rig.SetActive(true);
    pedal.Press();
    EXPECT_FALSE(ZeltaSDK::DataModel::IsGasPedalTutorialActive().Value());
    EXPECT_FALSE(rig.IsGasPedalTutorialActive());
    EXPECT_FALSE(rig.isActive) << "the aim is frozen while the pedal is held";
    // Letting go gives the aim back but must not bring the hint back, so the flag is read again
    // after it.
    pedal.CloseBoost();
    EXPECT_TRUE(rig.isActive);
    EXPECT_FALSE(ZeltaSDK::DataModel::IsGasPedalTutorialActive().Value());
}

}  // namespace
