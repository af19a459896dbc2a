/*
 * Exercises the general helpers with fixed inputs: text joining and casing, JSON, linear
 * remapping, screen shape checks and shuffling. Most are plain calls compared with a known result,
 * but two groups depend on process-wide state. The screen helpers read the current device facts,
 * which a fixture saves and puts back, and the shuffles draw from the engine's random generator,
 * which is seeded first so that results repeat.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/utils/HelperGeneral.h"
#include "engine/device/Device.h"
#include "engine/math/Random.h"

using namespace ZeltaSDK;

namespace {

// A minimal record for the JSON helpers. The member initializers double as the values a parsed
// record keeps when a key is absent.
struct Car {
    std::string model = "sedan";
    int32_t speed = 0;
    // Lists the fields once for any visitor, and their order here is the key order in the written
    // text.
    template <class F>
    static void JsonFields(F& f) {
        f("model", &Car::model);
        f("speed", &Car::speed);
    }
};

TEST(HelperText, JoinPutsTheSeparatorBetweenElementsOnly) {
    EXPECT_EQ(Helper::Join(std::vector<int>{1, 22, 333}, ", "), "1, 22, 333");
    EXPECT_EQ(Helper::Join(std::vector<int>{1, 22, 333}), "122333");
    EXPECT_EQ(Helper::Join(std::vector<int>{}, ","), "");
    EXPECT_EQ(Helper::Join(std::vector<bool>{true, false}, "/"), "True/False");
    // 0.1f must come out as the short "0.1", not as the longer decimal expansion of the nearest
    // float.
    EXPECT_EQ(Helper::Join(std::vector<float>{1.5f, 0.1f}, ";"), "1.5;0.1");
}

TEST(HelperText, ToJsonOfOneRecordAndOfASequence) {
    Car a;
    Car b{"truck", 80};
    EXPECT_EQ(Helper::ToJson(a), R"({"model":"sedan","speed":0})");
    // A sequence is not written as a JSON array: the records are joined with a bar, so the result
    // as a whole is not one JSON document.
    EXPECT_EQ(Helper::ToJson(std::vector<Car>{a, b}), R"({"model":"sedan","speed":0}|{"model":"truck","speed":80})");
    EXPECT_EQ(Helper::ToJson(std::vector<Car>{}), "");
    // The text has no speed key, so parsing succeeds and speed stays at its default of 0.
    auto back = Helper::FromJson<Car>(R"({"model":"van"})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->model, "van");
    EXPECT_EQ(back->speed, 0);
}

TEST(HelperText, CaseConversionsAndTheSmallOnes) {
    // Letters after the first of a word are lowered, and both a space and a hyphen start a new
    // word. The next case shows that an apostrophe does not.
    EXPECT_EQ(Helper::ToPascalCase("hELLO wORLD-wide web"), "Hello World-Wide Web");
    EXPECT_EQ(Helper::ToPascalCase("don't stop"), "Don't Stop");
    EXPECT_EQ(Helper::ToPascalCase("ışık İSTANBUL"), "Işık Istanbul");  // en-US rules, not Turkish
    EXPECT_EQ(Helper::ToUpperCase("polis çevirmesi"), "POLIS ÇEVIRMESI");
    EXPECT_EQ(Helper::WhereIs("a.txt", "txt"), "");
    // One minute, 30 seconds and 250 milliseconds make 60 + 30 + 0.25 = 90.25.
    EXPECT_DOUBLE_EQ(Helper::ConvertTimeToSecond(engine::TimeSpan(0, 0, 1, 30, 250)), 90.25);
}

struct RemapCase {
    float value, l1, l2, o1, o2, expected;
};

TEST(HelperMath, RemapIsLinearAndUnclamped) {
    // For 15 in 0..10 the fraction is 1.5, which gives 150 in 0..100 with no clamping. A reversed
    // target range works too: 0.25 mapped onto 1..0 gives 0.75. With both ranges off zero, 3 is
    // halfway through 2..4 and lands on 15.
    for (const RemapCase& c : {RemapCase{5, 0, 10, 0, 100, 50}, RemapCase{15, 0, 10, 0, 100, 150}, RemapCase{-5, 0, 10, 0, 100, -50},
                               RemapCase{0.25f, 0, 1, 1, 0, 0.75f}, RemapCase{3, 2, 4, 10, 20, 15}})
        EXPECT_FLOAT_EQ(Helper::Remap(c.value, c.l1, c.l2, c.o1, c.o2), c.expected) << c.value;
}

struct ScreenCase {
    int width, height;
    bool ipad, iphone8, iphoneX;
    // The test framework finds this by name and prints a failing case as its screen size instead
    // of raw bytes.
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << 'x' << c.height; }
};

// Device facts are global, so they are saved before each test and restored afterwards; otherwise
// one test's screen would leak into the next.
class ScreenFacts : public ::testing::Test {
protected:
    void SetUp() override { saved = engine::Device::Facts(); }
    void TearDown() override { engine::Device::SetFacts(saved); }
    engine::DeviceFacts saved;
};

class ScreenShapes : public ScreenFacts, public ::testing::WithParamInterface<ScreenCase> {};

// The ratio is height over width. A ratio of 1.34 still counts as an iPad, 1.36 already as the
// iPhone 8 shape and 2.0 already as the iPhone X shape, while 1.35 matches none. Landscape gives
// 1080 / 1920 = 0.5625, which falls in the iPad band.
TEST_P(ScreenShapes, RatioBandsPickTheDevice) {
    engine::DeviceFacts facts = saved;
    facts.screenWidth = GetParam().width;
    facts.screenHeight = GetParam().height;
    engine::Device::SetFacts(facts);
    EXPECT_EQ(Helper::isIpad(), GetParam().ipad);
    EXPECT_EQ(Helper::isIphone8_iphone5(), GetParam().iphone8);
    EXPECT_EQ(Helper::isIphoneX(), GetParam().iphoneX);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapes,
                         ::testing::Values(ScreenCase{1536, 2048, true, false, false},   // 1.333
                                           ScreenCase{1080, 1920, false, true, false},   // 1.778
                                           ScreenCase{1125, 2436, false, false, true},   // 2.165
                                           ScreenCase{1000, 1350, false, false, false},  // 1.35: between the bands
                                           ScreenCase{1000, 1340, true, false, false},   // exactly 1.34
                                           ScreenCase{1000, 1360, false, true, false},   // exactly 1.36
                                           ScreenCase{1080, 2160, false, false, true},   // exactly 2.0
                                           ScreenCase{1920, 1080, true, false, false})); // landscape

TEST_F(ScreenFacts, PanelWidthFollowsTheScreenAspect) {
    engine::DeviceFacts facts = saved;
    facts.screenWidth = 1080;
    facts.screenHeight = 2340;
    engine::Device::SetFacts(facts);
    // The width is the reference height times the screen's width over height: 1920 * 1080 / 2340
    // is about 886.15. In the next call the height 2000 gives about 923.08, and the 1000 plays no
    // part in the expected value.
    EXPECT_NEAR(Helper::GetWidthForPanel(), 1920.0f * 1080.0f / 2340.0f, 0.01f);
    EXPECT_NEAR(Helper::GetWidthForPanel(1000.0f, 2000.0f), 2000.0f * 1080.0f / 2340.0f, 0.01f);
}

// Four elements have 24 orders, so 12000 draws should give about 500 of each. The fixed seed makes
// the outcome repeatable, so the check cannot fail by chance from run to run.
TEST(HelperShuffle, EveryOrderIsEquallyLikely) {
    engine::Random::InitState(42);
    std::map<std::vector<int>, int> seen;
    const int draws = 12000;
    for (int i = 0; i < draws; ++i) {
        std::vector<int> v{0, 1, 2, 3};
        Helper::ShuffleArray(v);
        ++seen[v];
    }
    // An order that never came up has no map entry and would add nothing to the sum below, so all
    // 24 must be present first.
    ASSERT_EQ(seen.size(), 24u);
    // Chi-square with 23 degrees of freedom; 49.7 is its 0.999 quantile.
    double expected = draws / 24.0;
    double chi = 0.0;
    // A count of 520, for example, adds 20 * 20 / 500 = 0.8.
    for (const auto& [order, count] : seen) chi += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chi, 49.7);
}

TEST(HelperShuffle, OrdersVaryFromCallToCallAndRepeatUnderOneSeed) {
    // Seeds once and then shuffles five fresh lists, so each order depends on the seed and on how
    // many draws came before it.
    auto run = [](int32_t seed) {
        engine::Random::InitState(seed);
        std::vector<std::vector<int>> orders;
        for (int i = 0; i < 5; ++i) {
            std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
            Helper::ShuffleList(v);
            orders.push_back(v);
        }
        return orders;
    };
    auto first = run(7);
    EXPECT_EQ(first, run(7));
    EXPECT_NE(first, run(8));
    // std::unique only spots neighbouring duplicates, hence the sort. It comes after the seed
    // comparisons because it destroys the call order they rely on.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(std::unique(first.begin(), first.end()), first.end());  // five calls, five different orders

    std::vector<int> one{9};
    std::vector<int> none;
    Helper::ShuffleArray(one);
    Helper::ShuffleArray(none);
    EXPECT_EQ(one, std::vector<int>{9});
}

}  // namespace
