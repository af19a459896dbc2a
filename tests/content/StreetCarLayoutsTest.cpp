/*
 * Checks the shipped car-ticket layouts in three ways: the order and flags of the cars in the
 * first layout, the completeness of every car's data, and the moment at which the tow clip raises
 * its hooking event. Each test parses the content again through Shipped(), so the tests do not
 * depend on each other. Text ids are resolved by collecting the ids of the English localization
 * into a set and looking up each id the content refers to.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/localization/Localizator.h"
#include "engine/json/Json.h"
#include "engine/resources/ContentPath.h"
#include "minigames/traffic/carticket/StreetCarContent.h"

using CarTicket::StreetCarContent;

namespace {

// A shipped content file's text ("" when it is missing: the parse then fails the test).
std::string Read(std::string_view relative) { return engine::ReadContentText(relative).value_or(""); }

// A parse without a value becomes an exception, which GoogleTest by default reports as a failure
// of the calling test, so callers use the result unchecked.
StreetCarContent Shipped() {
    auto parsed = engine::Json::FromJson<StreetCarContent>(Read(std::string(StreetCarContent::kResourcePath) + ".json"));
    if (!parsed) throw std::runtime_error("the car-ticket layouts are empty");
    return *parsed;
}

TEST(StreetCarLayoutsTest, TheFirstLayoutWalksPastADrivenCarToTowALegalEmptyCarAndEndsOnAnEmptyCarToTow) {
    const StreetCarContent content = Shipped();
    ASSERT_EQ(content.layouts.size(), 2u);
    const auto& cars = content.layouts[0].cars;
    ASSERT_EQ(cars.size(), 3u);
    struct Expect {
        bool isCarTow, hasDriver;
    };
    // In walking order: a car to tow with its driver in it, a car that is neither, then a car to
    // tow with no driver.
    const Expect expected[3] = {{true, true}, {false, false}, {true, false}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cars[i].isCarTow, expected[i].isCarTow) << cars[i].name;
        EXPECT_EQ(cars[i].hasDriver, expected[i].hasDriver) << cars[i].name;
        // The first car has no predecessor to compare with. The comparison is strict, so two cars
        // at the same position fail.
        if (i > 0) {
            EXPECT_GT(cars[i].myLastPosition, cars[i - 1].myLastPosition) << "walking order";
        }
    }
    bool vip = false;
    for (const auto& car : content.layouts[1].cars) vip = vip || car.isVIDEO;
    EXPECT_TRUE(vip) << "the second layout has a VIP car";
    EXPECT_EQ(content.towPriceRow, 7) << "the tow is priced on the TOW_CAR row";
}

TEST(StreetCarLayoutsTest, EveryCarHasACardATowPoseAFrontPoseAndEnglishRowsAndEveryLayoutItsPoints) {
    const StreetCarContent content = Shipped();
    std::set<int> english;
    auto parsed = Localizator::Parse(Read("Localization/00English.json"));
    // Must stop the test here, because the next line dereferences both levels.
    ASSERT_TRUE(parsed && parsed->localizationEntries);
    for (const auto& r : *parsed->localizationEntries) english.insert(r.id);
    for (const auto& layout : content.layouts) {
        EXPECT_EQ(layout.enterPoint.size(), 3u) << layout.name;
        EXPECT_EQ(layout.exitPoint.size(), 3u) << layout.name;
        EXPECT_EQ(layout.carExitPoint.size(), 3u) << layout.name;
        for (const auto& car : layout.cars) {
            SCOPED_TRACE(car.name);
            EXPECT_FALSE(car.carPhoto.empty());
            EXPECT_FALSE(car.licencePlateNumber.empty());
            ASSERT_EQ(car.rows.size(), 3u);
            for (const auto& row : car.rows) EXPECT_TRUE(english.count(row.textId)) << row.textId;
            EXPECT_EQ(car.position.size(), 3u);
            EXPECT_EQ(car.towTruckPos.size(), 3u);
            EXPECT_EQ(car.towTruckRot.size(), 3u);
            EXPECT_EQ(car.camFrontPoint.size(), 3u);
            EXPECT_EQ(car.camFrontRot.size(), 3u);
        }
    }
    // The car scene's own texts.
    for (int id : {4009, 4010, 4011, 4012, 4013}) EXPECT_TRUE(english.count(id)) << id;
}

TEST(StreetCarLayoutsTest, TheTowClipHooksTheCarBeforeTheTruckLeaves) {
    const StreetCarContent content = Shipped();
    // The parser throws on empty text, so a missing controller file already fails here.
    const auto controller = nlohmann::json::parse(Read("Animators/TowTruck.json"));
    std::string clipName;
    // The events belong to the clip and not to the state, so the state is first resolved to its
    // clip name and the clip is then searched by that name.
    for (const auto& layer : controller["layers"])
        for (const auto& state : layer["states"])
            if (state["name"] == "A_TowCar") clipName = state["clip"];
    ASSERT_FALSE(clipName.empty()) << "the truck has the state A_TowCar";
    // A negative start value tells "no such event" apart from an event at time 0.0, which the
    // ASSERT below accepts.
    double hook = -1.0;
    for (const auto& clip : controller["clips"])
        if (clip["name"] == clipName && clip.contains("events"))
            for (const auto& event : clip["events"])
                if (event["function"] == "AnimEvent_OnStickToCar") hook = event["time"].get<double>();
    ASSERT_GE(hook, 0.0) << "the clip raises the hooking event";
    // Strictly less: an event raised exactly when the wait ends would fail.
    EXPECT_LT(hook, content.truck.animationWaitTime);
}

}  // namespace
