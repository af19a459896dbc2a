// The rank-up ceremony as the main scene builds it: its timeline, the insignia flight with one
// burst per landed part, the reward paid once, the abort at a level load, and the owed count each
// way out settles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "flow/scenes/RankContent.h"
#include "progression/RankRoadFixture.h"
#include "progression/RankUpManager.h"

using namespace rank_road_test;

namespace {

// Plays the rank-up ceremony in simulated time and checks what is on screen, what is paid and what
// is still owed. The constructor has the main scene's own builder put the manager on a holder
// object, and the tests then call RankUp, step the world to chosen moments and leave by the
// reward, by continue or by StopRankup. Stored values such as the rank, the selected character and
// the owed count are written before RankUp, which works from them. Officers exist only after the
// first ceremony or a call to EnsureOfficers.
class RankUpTest : public RankRoadTest {
protected:
    // The language is set and the localizer started before the content is built; the rank name is
    // later compared with the same localizer's text.
    RankUpTest() {
        DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
        world.CreateObject("PoliceStation").SetActive(false);  // the main scene's station set
        engine::GameObject& holder = world.CreateObject("Ceremony");
        MainSceneNew::BuildRanks(*holder.scene(), holder, page->gameObject(), *page, *ranks);
        ceremony = holder.GetComponent<RankUpManager>();
        world.Step(2);  // its start
    }
    // An empty reference counts as not shown, and so does an object that is active itself under an
    // inactive parent.
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->activeInHierarchy(); }
    // The rank is used as an index without a check, so it must be from 0 to 12.
    engine::GameObject& Flying(int32_t rank) const {
        return ceremony->rankModels[static_cast<size_t>(rank)].rankObject->gameObject();
    }

    RankUpManager* ceremony = nullptr;
};

TEST_F(RankUpTest, TheCeremonyRunsItsTimelineAndTheInsigniaLandsWithABurstPerPart) {
    struct Case {
        int32_t rank;
        int32_t bursts;  // the shoulder insignia land star by star
        float landed;    // seconds from the start until the last part is in place
    };
    // Both sums come to 1.1 s: a whole insignia lands in one go with one burst, the three-part one
    // ends at the same moment with three.
    for (const Case& c : {Case{3, 1, 0.5f + 0.6f}, Case{7, 3, 0.5f + 0.4f + 0.2f}}) {
        SCOPED_TRACE(c.rank);
        DataModel::RankIndex().SetValue(c.rank);
        DataModel::SelectedCharacter().SetValue(2);
        // The burst count keeps running from one ceremony to the next, so each case measures the
        // difference.
        const int32_t before = ceremony->armBursts;
        ceremony->RankUp();
        EXPECT_TRUE(ceremony->inRankUp);
        EXPECT_TRUE(ceremony->isRankUped);
        EXPECT_TRUE(Shown(ceremony->canvas));
        EXPECT_TRUE(Shown(ceremony->policeStation));
        EXPECT_FALSE(Shown(ceremony->rewardButton));
        // Character 2 is selected, so of all the officers only the one at index 2 stands on stage.
        for (size_t i = 0; i < ceremony->polices.size(); ++i)
            EXPECT_EQ(ceremony->polices[i]->gameObject().activeSelf(), i == 2) << i;
        // The worn insignia on the right side are all hidden at the start, as the flying one is to
        // land in their place.
        for (const auto& worn : ceremony->rankTarget[2]->itemsR) EXPECT_FALSE(worn->activeSelf());
        EXPECT_EQ(ceremony->rankName->text(), Localizator::Localize(ranks->rankData[static_cast<size_t>(c.rank)].localID, ""));

        // The steps add up: 0.45 s here, 0.55 s after the next one, then 1.15 s, just past the
        // landing at 1.1 s.
        world.StepSeconds(0.45f);
        EXPECT_FALSE(Flying(c.rank).activeSelf()) << "the flight starts at 0.5 s";
        world.StepSeconds(0.1f);
        EXPECT_TRUE(Flying(c.rank).activeSelf());
        world.StepSeconds(c.landed - 0.55f + 0.05f);
        EXPECT_EQ(ceremony->armBursts - before, c.bursts);
        const engine::Transform* target = ceremony->rankTarget[2]->GetItemR(c.rank);
        const engine::Vector3 at = Flying(c.rank).transform().position(), to = target->position();
        EXPECT_NEAR(at.x, to.x, 1e-4);
        EXPECT_NEAR(at.y, to.y, 1e-4);
        EXPECT_NEAR(at.z, to.z, 1e-4);
        // The reward button after 0.5 + 0.2 + 1.0 s.
        world.StepSeconds(1.65f - c.landed - 0.05f);
        // The clock is at 1.65 s here and at 1.75 s after the next step, on either side of the 1.7
        // s at which the button is due.
        EXPECT_FALSE(Shown(ceremony->rewardButton));
        world.StepSeconds(0.1f);
        EXPECT_TRUE(Shown(ceremony->rewardButton));
        // Leaving by continue closes the ceremony, so the next case starts from a closed one.
        ceremony->OnContinueButtonClicked();
        EXPECT_FALSE(ceremony->inRankUp);
        EXPECT_FALSE(Shown(ceremony->canvas));
        EXPECT_FALSE(Shown(ceremony->policeStation));
    }
}

TEST_F(RankUpTest, TheRewardPaysOnceContinuePaysNothingAndALevelLoadEndsItWithoutEither) {
    struct Case {
        const char* label;
        int action;  // 0 reward (tapped twice), 1 continue, 2 a level load
        int32_t gold;
        bool closeObjectsBack;
    };
    for (const Case& c : {Case{"reward", 0, 1000, true}, Case{"continue", 1, 0, true}, Case{"level load", 2, 0, false}}) {
        SCOPED_TRACE(c.label);
        // Gold is cleared for each case; otherwise the 1000 from the reward case would still be
        // there in the next two.
        SetBalances(0, 0, 0);
        // Two are owed so that an ending counted twice would show as 0 and not as 1.
        DataModel::RankUpCeremoniesOwed().SetValue(2);
        ceremony->RankUp();
        // 1.8 s is past the 1.7 s at which the reward button appears.
        world.StepSeconds(1.8f);
        // Taking the front of an empty list is undefined, so the test stops here if there is none.
        ASSERT_FALSE(ceremony->closeObjects.empty());
        EXPECT_FALSE(ceremony->closeObjects.front()->activeSelf());
        EXPECT_FALSE(ceremony->bombUI->activeSelf());
        if (c.action == 0) {
            ceremony->OnGetRewardButtonClicked();
            // The second tap must leave the gold at 1000 and the owed count at 1.
            ceremony->OnGetRewardButtonClicked();
        } else if (c.action == 1) {
            ceremony->OnContinueButtonClicked();
        } else {
            ceremony->StopRankup();
        }
        EXPECT_EQ(DataModel::GoldCount().Value(), c.gold);
        // Each way out ends one owed ceremony, once; a load with none on screen ends none.
        EXPECT_EQ(DataModel::RankUpCeremoniesOwed().Value(), 1);
        ceremony->StopRankup();
        EXPECT_EQ(DataModel::RankUpCeremoniesOwed().Value(), 1);
        EXPECT_FALSE(ceremony->inRankUp);
        EXPECT_FALSE(Shown(ceremony->canvas));
        EXPECT_EQ(ceremony->closeObjects.front()->activeSelf(), c.closeObjectsBack);
        // The operation buttons come back as they were in every case.
        EXPECT_TRUE(ceremony->bombUI->activeSelf());
        EXPECT_TRUE(ceremony->swatUI->activeSelf());
        for (RankModel& model : ceremony->rankModels) EXPECT_FALSE(model.rankObject->gameObject().activeSelf());
        // The level load leaves this object hidden, so it is put back before the ceremony after
        // the loop.
        ceremony->closeObjects.front()->SetActive(true);
    }
    // A load while the ceremony waits for its flight: the routine stops, nothing lands later.
    ceremony->RankUp();
    // At 0.3 s the flight has not begun. The 2 s that follow pass both the landing at 1.1 s and
    // the button at 1.7 s, so a routine still running would show.
    world.StepSeconds(0.3f);
    const int32_t bursts = ceremony->armBursts;
    ceremony->StopRankup();
    world.StepSeconds(2.0f);
    EXPECT_EQ(ceremony->armBursts, bursts);
    EXPECT_FALSE(Shown(ceremony->rewardButton));
}

TEST_F(RankUpTest, TheOfficersAreBuiltOnceAtTheFirstCeremony) {
    // Counts the officer sets by name among the scene's root objects, so a second set would be
    // found even if the manager had lost track of it.
    const auto officerSets = [this] {
        size_t sets = 0;
        for (engine::GameObject* root : ceremony->gameObject().scene()->GetRootGameObjects())
            sets += root->name == "CeremonyPolice" ? 1 : 0;
        return sets;
    };
    EXPECT_TRUE(ceremony->polices.empty());
    EXPECT_EQ(officerSets(), 0u);
    // Two short ceremonies: building again in the second would give a second set.
    for (int round = 0; round < 2; ++round) {
        ceremony->RankUp();
        world.StepSeconds(0.1f);
        ceremony->StopRankup();
    }
    EXPECT_EQ(ceremony->polices.size(), 12u);
    EXPECT_EQ(ceremony->rankTarget.size(), 12u);
    EXPECT_EQ(officerSets(), 1u);
}

TEST_F(RankUpTest, TheWornInsigniaFollowTheStoredRank) {
    DataModel::RankIndex().SetValue(9);
    // No ceremony runs in this test, so the officers have to be asked for directly.
    ceremony->EnsureOfficers();
    const std::vector<engine::Ref<Rank3DHelper>>& helpers = ceremony->rankTarget;
    for (const auto& worn : helpers) {
        worn->ApplyValue();
        // One index serves both sides, so the two lists must be equally long.
        for (size_t i = 0; i < worn->itemsL.size(); ++i) {
            EXPECT_EQ(worn->itemsL[i]->activeSelf(), i == 9);
            EXPECT_EQ(worn->itemsR[i]->activeSelf(), i == 9);
        }
    }
    // The loop above would pass on an empty list; this rules that out and guards the indexing
    // below.
    ASSERT_EQ(helpers.size(), 12u);
    EXPECT_EQ(helpers[0]->itemsR.size(), 13u);
    // These three parts are the three bursts that rank 7 gives in the timeline test.
    EXPECT_EQ(helpers[0]->GetItemR(7)->childCount(), 3u);
    // 13 is one past the last insignia and gives null.
    EXPECT_EQ(helpers[0]->GetItemR(13), nullptr);
    // Each flying insignia lands on a worn one of the same make: parts onto parts.
    ASSERT_EQ(ceremony->rankModels.size(), 13u);
    for (int32_t r = 0; r < 13; ++r) {
        const RankModel& model = ceremony->rankModels[static_cast<size_t>(r)];
        const engine::Transform* worn = helpers[0]->GetItemR(r);
        EXPECT_EQ(model.hasChild, worn->childCount() > 0) << r;
        if (model.hasChild) {
            EXPECT_EQ(model.rankObject->childCount(), worn->childCount()) << r;
        }
    }
}

}  // namespace
