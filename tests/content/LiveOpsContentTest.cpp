// The shipped login calendar and lucky spinner content against what their code reads: the spinner
// asset plays with the default picks on the popup's eight views, every reward kind a table can name
// has its picture, and the shipped remote table is one the spinner plays as it is.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/resources/ContentPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/popups/PopupManager.h"
#include "flow/scenes/DailyAttendanceContent.h"
#include "flow/scenes/LuckySpinnerContent.h"
#include "liveops/DailyAttendanceController.h"
#include "liveops/LuckySpinnerController.h"
#include "liveops/LuckySpinnerData.h"
#include "liveops/LuckySpinnerRemoteOverrides.h"
#include "liveops/LuckySpinnerSegment.h"
#include "liveops/LuckySpinnerTableConfig.h"
#include "liveops/LuckySpinnerWheel.h"
#include "services/ServicesFixture.h"
#include "support/TextFile.h"

namespace {

// Checks shipped live content through the same loaders and scene builders that set up the popups.
// The spinner asset is loaded and turned into a table, either directly or through the remote
// table, and its rewards are then matched with the icons in the asset. The popup tests build under
// a canvas that is switched off first and read the wired references. Log checks depend on clearing
// the log right before the load, so that only messages from the calls under test are counted.
class LiveOpsContentTest : public services_test::ServicesTest {};

TEST_F(LiveOpsContentTest, TheSpinnerAssetPlaysWithTheDefaultPicksOnThePopupsEightViews) {
    world.logs().Clear();
    const LuckySpinnerData asset = LuckySpinnerData::Load();
    EXPECT_TRUE(world.logs().Texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(asset.lowPool.size(), 8u);
    EXPECT_EQ(asset.midPool.size(), 10u);
    EXPECT_EQ(asset.highPool.size(), 4u);
    EXPECT_EQ(asset.jackpotPool.size(), 2u);
    // Runs over the tiers by number, so a tier added below the count is covered without touching
    // the test.
    for (int32_t tier = 0; tier < kSpinnerTierCount; ++tier)
        for (const SpinnerRewardRef& reward : *asset.GetPool(static_cast<SpinnerTier>(tier))) {
            EXPECT_GT(reward->amount, 0) << "tier " << tier;
            EXPECT_GT(reward->weight, 0) << "tier " << tier;
            EXPECT_FALSE(asset.GetIcon(reward->type).empty()) << "tier " << tier;
        }
    // Built straight from the asset, without the remote table, so this covers the default picks
    // alone.
    const auto table = LuckySpinnerTableConfig::FromDataAsset(&asset);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->IsValid());

    engine::Canvas& canvas = engine::UIBuilder::CreateCanvas("Canvas");
    // Switched off before anything is built below it, so the checks see what the builder wired and
    // not a popup on show.
    canvas.gameObject().SetActive(false);
    auto& popups = canvas.gameObject().AddComponent<PopupManager>();
    MainSceneNew::BuildLuckySpinner(canvas.gameObject(), popups);
    ASSERT_EQ(popups.popups.size(), 1u);
    EXPECT_EQ(popups.popups.front().popupType, PopupType::LuckySpinner);
    const auto* spinner = canvas.gameObject().Find("LuckySpinner")->GetComponent<LuckySpinnerController>();
    ASSERT_TRUE(spinner->wheel);
    // One view for each segment of the table: a pool pick added without a view, or the reverse,
    // breaks this. The loop below then expects view 3, for example, at 135 degrees.
    EXPECT_EQ(spinner->wheel->SegmentCount(), table->TotalSegmentCount());
    // The views' centres at 0, 45, ... 315, in wheel order.
    for (int32_t i = 0; i < spinner->wheel->SegmentCount(); ++i)
        EXPECT_NEAR(spinner->wheel->segments[i]->transform().localEulerAngles().z, 45.0f * i, 0.01f) << i;
}

TEST_F(LiveOpsContentTest, EveryRewardKindATableCanNameHasItsPicture) {
    const LuckySpinnerData asset = LuckySpinnerData::Load();
    // Teaser is the inclusive upper bound, so a kind numbered after it would not be visited until
    // the bound is moved.
    for (int32_t type = 0; type <= static_cast<int32_t>(SpinnerRewardType::Teaser); ++type)
        EXPECT_FALSE(asset.GetIcon(static_cast<SpinnerRewardType>(type)).empty()) << "spinner type " << type;

    engine::Canvas& canvas = engine::UIBuilder::CreateCanvas("Canvas");
    canvas.gameObject().SetActive(false);
    auto& managers = world.CreateObject("Managers");
    // Sits on the managers object before the builder receives it, because the calendar is reached
    // through this component afterwards.
    auto& queue = managers.AddComponent<MainPageOrganizator>();
    auto& page = world.CreateObject("MainPage");
    MainSceneNew::BuildDailyAttendance(canvas.gameObject(), managers, page);
    const DailyAttendanceController* calendar = queue.dailyAttendanceController.Get();
    ASSERT_NE(calendar, nullptr);
    // The sprite list is indexed by the kind's number, and its size is tested first so that a
    // short list fails instead of being read past its end.
    for (int32_t kind = 0; kind <= static_cast<int32_t>(DailyReward::RewardType::Robocop); ++kind)
        EXPECT_TRUE(static_cast<size_t>(kind) < calendar->itemSprites.size() && !calendar->itemSprites[kind].empty())
            << "calendar kind " << kind;
    EXPECT_EQ(calendar->lastDayImages.size(), 3u);
    EXPECT_EQ(calendar->contentSprites.size(), 2u);
    EXPECT_EQ(calendar->dailyAttendanceUIObjects.size(), 7u);
}

TEST_F(LiveOpsContentTest, TheShippedRemoteSpinnerTableIsPlayedAsItIs) {
    const auto config = nlohmann::json::parse(zelta::testsupport::ReadFile(engine::ContentRoot() / "remote-config.json"));
    ASSERT_TRUE(config.contains("lucky_spinner_table"));
    // Only the table's own part of the config is passed on, as text. It has to be set before the
    // table is resolved below, since that call is given nothing but the asset.
    LuckySpinnerRemoteOverrides::TableJson = config["lucky_spinner_table"].dump();
    world.logs().Clear();
    const LuckySpinnerData asset = LuckySpinnerData::Load();
    // Unlike the direct conversion in the first test, this may return a merged or replaced table
    // and log it, so the silent log below is part of the proof.
    const auto table = LuckySpinnerTableConfig::Resolve(&asset);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->IsValid());
    EXPECT_EQ(table->TotalSegmentCount(), 8);
    // Neither merged nor replaced: nothing to say.
    EXPECT_TRUE(world.logs().Texts(engine::LogLevel::Info).empty());
    EXPECT_TRUE(world.logs().Texts(engine::LogLevel::Warning).empty());
    // A remote reward names only its kind, and the picture still comes from the asset, so a kind
    // without an icon there would show up here.
    for (const auto& pool : table->Pools)
        for (const SpinnerRewardRef& reward : pool) EXPECT_FALSE(asset.GetIcon(reward->type).empty());
}

}  // namespace
