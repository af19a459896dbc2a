/*
 * Tests four small visual components: one squeezes a panel on wide screens, one copies another
 * rectangle's size, one paints flag materials and one animates a line's alpha. Each test builds a
 * few objects, lets the component wake or steps the world, and compares the result with worked
 * numbers. Where a component reads its settings on waking, the object is kept inactive until they
 * are in place. Screen size and random seed are shared state, so the tests set them before the
 * component uses them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UiFixture.h"
#include "core/ui/AspectRatioConstrain.h"
#include "core/ui/FlagAutoHandle.h"
#include "core/ui/LineAnimator.h"
#include "core/ui/SizeFitterX.h"

namespace {

using engine::Vector2;
using engine::testing::World;

// The tolerance of 1e-4 matches the rounding of the expected values, which are written to at most
// six decimals.
void ExpectVec(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// ---- AspectRatioConstrain ----------------------------------------------------------------------------

struct Placement {
    Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
};

// Designed: anchors x 0.2..0.6, y 0.1..0.9; offsets (10, 5) and (-30, -5).
constexpr Placement kDesigned{{0.2f, 0.1f}, {0.6f, 0.9f}, {10, 5}, {-30, -5}};

void Place(engine::RectTransform& rect, const Placement& p) {
    rect.SetAnchorMin(p.anchorMin);
    rect.SetAnchorMax(p.anchorMax);
    rect.SetOffsetMin(p.offsetMin);
    rect.SetOffsetMax(p.offsetMax);
}

void ExpectPlacement(engine::RectTransform& rect, const Placement& p) {
    ExpectVec(rect.anchorMin(), p.anchorMin);
    ExpectVec(rect.anchorMax(), p.anchorMax);
    ExpectVec(rect.offsetMin(), p.offsetMin);
    ExpectVec(rect.offsetMax(), p.offsetMax);
}

// A designed panel under a canvas; the constrain is added once the panel is placed, as a scene does.
AspectRatioConstrain& MakeConstrained(float referenceAspect) {
    auto& canvas = engine::UIBuilder::CreateCanvas("Canvas");
    auto& panel = engine::UIBuilder::CreateElement(canvas.gameObject(), "Panel");
    Place(engine::UIBuilder::Rect(panel), kDesigned);
    // The component is added while the panel is inactive so that referenceAspect is set before it
    // wakes. Added to an active panel it would start with its default reference.
    panel.SetActive(false);
    auto& constrain = panel.AddComponent<AspectRatioConstrain>();
    constrain.referenceAspect = referenceAspect;
    panel.SetActive(true);
    return constrain;
}

// With s = reference / screen aspect and m = (1 - s) / 2, an anchor x becomes m + s * x and a
// horizontal offset is multiplied by s; y values stay. For the phone, 0.462 / 0.5625 gives
// 0.821333, so anchor 0.2 lands at 0.2536 and offset 10 at 8.2133. When the screen is no wider
// than the reference, nothing changes.
TEST(AspectRatioConstrain, AWiderScreenSqueezesTheHorizontalPlacementIntoTheColumnANarrowerOneKeepsIt) {
    struct Case {
        const char* name;
        int width, height;
        float reference;
        Placement expected;
    };
    const Case cases[] = {
        // Square screen, reference 0.5: s = 0.5, m = 0.25. Anchors x 0.25 + 0.5 * (0.2, 0.6); offsets x halved.
        {"square", 2000, 2000, 0.5f, {{0.35f, 0.1f}, {0.55f, 0.9f}, {5, 5}, {-15, -5}}},
        // 1080 x 1920 (0.5625) with the default 0.462: s = 0.821333, m = 0.089333.
        {"phone", 1080, 1920, 0.462f, {{0.2536f, 0.1f}, {0.582133f, 0.9f}, {8.213333f, 5}, {-24.64f, -5}}},
        {"narrower", 900, 2000, 0.462f, kDesigned},
        {"as wide as the reference", 1000, 2000, 0.5f, kDesigned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the panel is built, because the placement is checked without a step and so
        // must be applied on waking.
        uitest::ScreenSize screen(c.width, c.height);
        World world;
        auto& constrain = MakeConstrained(c.reference);
        ExpectPlacement(engine::UIBuilder::Rect(constrain.gameObject()), c.expected);
    }
}

TEST(AspectRatioConstrain, FollowsTheScreenOnlyWhenItsAspectMovesByMoreThanAThousandth) {
    uitest::ScreenSize screen(2000, 2000);
    World world;
    auto& constrain = MakeConstrained(0.5f);
    auto& rect = engine::UIBuilder::Rect(constrain.gameObject());
    // The aspect moves from 1.0 to 1.0005, only half the threshold, so the old placement has to
    // stay.
    uitest::ScreenSize slightlyWider(2001, 2000);  // 1.0005
    world.Step();
    EXPECT_FLOAT_EQ(rect.anchorMin().x, 0.35f);  // re-applied it would read 0.350075
    uitest::ScreenSize wider(2003, 2000);  // 1.0015: s = 0.499251, m = 0.250374
    world.Step();
    ExpectPlacement(rect, {{0.350225f, 0.1f}, {0.549925f, 0.9f}, {4.992511f, 5}, {-14.977534f, -5}});

    uitest::ScreenSize portrait(900, 2000);
    world.Step();
    // The exact design returns, which shows that each placement is computed from the recorded
    // design and not from the squeezed values on screen. Otherwise repeated changes would add up.
    ExpectPlacement(rect, kDesigned);
}

TEST(AspectRatioConstrain, CaptureRecordsTheCurrentPlacementAsTheDesign) {
    // Aspect 0.45 is below the reference 0.5, so the panel sits unsqueezed while the new design is
    // captured.
    uitest::ScreenSize screen(900, 2000);
    World world;
    auto& constrain = MakeConstrained(0.5f);
    auto& rect = engine::UIBuilder::Rect(constrain.gameObject());
    const Placement redesigned{{0.0f, 0.0f}, {1.0f, 0.5f}, {40, 0}, {-40, 0}};
    Place(rect, redesigned);
    constrain.CaptureCurrentAnchors();
    uitest::ScreenSize square(2000, 2000);
    world.Step();
    // On the square screen s is 0.5 and m is 0.25: anchors 0 and 1 become 0.25 and 0.75, and
    // offsets of 40 are halved to 20.
    ExpectPlacement(rect, {{0.25f, 0.0f}, {0.75f, 0.5f}, {20, 0}, {-20, 0}});
}

// ---- SizeFitterX -------------------------------------------------------------------------------------

class SizeFitterXTest : public ::testing::Test {
protected:
    SizeFitterXTest() : screen(1080, 1920) {
        auto& canvas = engine::UIBuilder::CreateCanvas("Canvas");
        target = &engine::UIBuilder::Rect(engine::UIBuilder::CreateElement(canvas.gameObject(), "Label", {300, 120}));
        frame = &engine::UIBuilder::CreateElement(canvas.gameObject(), "Frame", {50, 60});
    }
    // Target and mode can be assigned after the component is added to an active object because
    // Start runs only in the step that follows.
    SizeFitterX& Fit(SizeFitterXMode mode) {
        auto& fitter = frame->AddComponent<SizeFitterX>();
        fitter._targetRectTransform = *target;
        fitter._mode = mode;
        world.Step();  // Start
        return fitter;
    }
    Vector2 FrameSize() { return engine::UIBuilder::Rect(*frame).rect().size(); }

    // Declared before the world, so the screen size is already in force when the world and the
    // canvas are created.
    uitest::ScreenSize screen;
    World world;
    engine::RectTransform* target = nullptr;
    engine::GameObject* frame = nullptr;
};

TEST_F(SizeFitterXTest, EachModeCopiesItsSidesWhenItStartsAndWhenTheyMoveByMoreThanAHundredth) {
    struct Case {
        SizeFitterXMode mode;
        Vector2 started;     // after Start, target 300 x 120
        Vector2 afterSmall;  // target 300.005 x 120.005: within 0.01
        Vector2 afterMove;   // target 320 x 150
    };
    const Case cases[] = {
        {SizeFitterXMode::Width, {300, 60}, {300, 60}, {320, 60}},
        {SizeFitterXMode::Height, {50, 120}, {50, 120}, {50, 150}},
        {SizeFitterXMode::Both, {300, 120}, {300, 120}, {320, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // All cases use the same two objects, so both sizes are put back before the next fitter
        // starts.
        target->SetSizeDelta({300, 120});
        engine::UIBuilder::Rect(*frame).SetSizeDelta({50, 60});
        auto& fitter = Fit(c.mode);
        ExpectVec(FrameSize(), c.started);
        target->SetSizeDelta({300.005f, 120.005f});
        world.Step();
        // The tolerance is tighter than the 0.005 the target moved, so a copy made in spite of the
        // threshold would be noticed.
        EXPECT_NEAR(FrameSize().x, c.afterSmall.x, 1e-3f);
        EXPECT_NEAR(FrameSize().y, c.afterSmall.y, 1e-3f);
        target->SetSizeDelta({320, 150});
        world.Step();
        ExpectVec(FrameSize(), c.afterMove);
        // Removed at once, so that the next mode is tested without the previous fitter still
        // writing to the frame.
        engine::Object::DestroyImmediate(&fitter);
    }
}

// Width remembers the last copied width, 300, and sees no change in the target, so the outside
// edit to 10 stays. Both compares the target's 300 x 120 with the frame's actual 10 x 60 and
// copies again.
TEST_F(SizeFitterXTest, BothComparesWithItsOwnSizeTheOthersWithTheLastCopy) {
    auto& fitter = Fit(SizeFitterXMode::Width);
    engine::UIBuilder::Rect(*frame).SetSizeDelta({10, 60});  // moved by someone else
    world.Step();
    ExpectVec(FrameSize(), {10, 60});  // the target did not move
    fitter._mode = SizeFitterXMode::Both;
    world.Step();
    ExpectVec(FrameSize(), {300, 120});
}

TEST_F(SizeFitterXTest, ACopyBringsTheTargetsLayoutUpToDateFirst) {
    auto& element = target->gameObject().AddComponent<engine::LayoutElement>();
    element.preferredWidth = 300;
    element.preferredHeight = 120;
    auto& fitter = target->gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto& sizer = Fit(SizeFitterXMode::Width);
    element.preferredWidth = 420;  // laid out only after this frame's LateUpdate
    // Called directly, with no step since the preferred width changed. The copy can give 420 only
    // if Resize first rebuilds the target's layout; otherwise it would read the old 300.
    sizer.Resize();
    EXPECT_FLOAT_EQ(FrameSize().x, 420.0f);
}

TEST_F(SizeFitterXTest, WithoutATargetItSaysSoOnceAndLeavesItsSizeAlone) {
    frame->AddComponent<SizeFitterX>();
    world.Step(3);
    ExpectVec(FrameSize(), {50, 60});
    // Comparing the whole list after three steps proves that the message is written once and not
    // on every frame.
    EXPECT_EQ(world.logs().Texts(engine::LogLevel::Error), (std::vector<std::string>{"[SizeFitterX] Frame has no target"}));
}

// ---- FlagAutoHandle ----------------------------------------------------------------------------------

TEST(FlagAutoHandle, PaintsTheFirstChildsTwoSlotsWithTwoIndependentDrawsAndLeavesTheMaterialAlone) {
    World world;
    const std::vector<engine::Color> palette = {engine::Color::red, engine::Color::green, engine::Color::blue,
                                                engine::Color::yellow, engine::Color::cyan};
    constexpr int32_t kSeed = 3;
    // The draws the flag must make, slot by slot, from the same seed.
    engine::Random::InitState(kSeed);
    const int first = engine::Random::Range(0, 5);
    const int second = engine::Random::Range(0, 5);
    // With equal draws, a component that drew once and used the result for both slots would pass
    // unnoticed.
    ASSERT_NE(first, second) << "pick a seed whose two draws differ";

    auto& flag = world.CreateObject("Flag");
    flag.SetActive(false);
    auto& cloth = flag.CreateChild("Cloth").AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>();
    shared->SetColor("_BaseColor", engine::Color::white);
    // Three slots share one material. Painting through property blocks keeps the shared colour
    // white, and the third slot shows that only the first two are painted.
    cloth.SetSharedMaterials({shared, shared, shared});
    flag.AddComponent<FlagAutoHandle>().colors = palette;
    // Seeded again right before waking, so the flag gets the same two draws as above. Any draw
    // made in between would shift the sequence.
    engine::Random::InitState(kSeed);
    flag.SetActive(true);

    EXPECT_EQ(cloth.EffectiveColor("_BaseColor", 0), palette[static_cast<size_t>(first)]);
    EXPECT_EQ(cloth.EffectiveColor("_BaseColor", 1), palette[static_cast<size_t>(second)]);
    EXPECT_FALSE(cloth.HasPropertyBlock(2));
    EXPECT_EQ(shared->GetColor("_BaseColor"), engine::Color::white);
}

TEST(FlagAutoHandle, WithoutARendererOrColoursItPaintsNothingAndSaysWhy) {
    World world;
    auto& bare = world.CreateObject("Bare");
    // Bare is already active and no step is run, so the component reports the missing renderer as
    // it is added, before the colours are assigned.
    bare.AddComponent<FlagAutoHandle>().colors = {engine::Color::red};
    auto& plain = world.CreateObject("Plain");
    // Kept inactive until the child has its renderer, so the missing colours are the only thing
    // left to report.
    plain.SetActive(false);
    auto& cloth = plain.CreateChild("Cloth").AddComponent<engine::MeshRenderer>();
    cloth.SetSharedMaterials({std::make_shared<engine::Material>()});
    plain.AddComponent<FlagAutoHandle>();
    plain.SetActive(true);
    EXPECT_TRUE(world.logs().Contains("[FlagAutoHandle] no renderer on Bare"));
    EXPECT_TRUE(world.logs().Contains("[FlagAutoHandle] no colours on Plain"));
    EXPECT_FALSE(cloth.HasPropertyBlock(0));
}

// ---- LineAnimator ------------------------------------------------------------------------------------

TEST(LineAnimator, TheAlphaPingPongsBetweenItsBoundsOncePerTwoOverSpeedSeconds) {
    World::Options options;
    // A quarter of a second is exact in binary, so the clock lands on the table's times without
    // rounding.
    options.frameSeconds = 0.25;
    World world(options);
    auto makeLine = [&](const char* name, float speed) -> engine::LineRenderer& {
        auto& go = world.CreateObject(name);
        // Inactive while it is built, so the start colour and the speed are set before the
        // animator wakes.
        go.SetActive(false);
        auto& line = go.AddComponent<engine::LineRenderer>();
        line.SetStartColor({1.0f, 0.5f, 0.0f, 1.0f});
        go.AddComponent<LineAnimator>().alphaSpeed = speed;
        go.SetActive(true);
        return line;
    };
    auto& slow = makeLine("Slow", 1.0f);
    auto& fast = makeLine("Fast", 2.0f);

    struct Case {
        float time;
        float slowAlpha;  // speed 1
        float fastAlpha;  // speed 2
    };
    // The alpha is 0.2 + 0.6 * p, where p runs 0 to 1 and back as time * speed grows. At 0.25 s,
    // speed 1 gives 0.2 + 0.15 = 0.35 and speed 2 gives 0.5. At 1 s the slow line peaks at 0.8
    // while the fast one is back at 0.2. Times must ascend, since the loop below only steps
    // forward.
    const Case cases[] = {
        {0.25f, 0.35f, 0.5f}, {0.5f, 0.5f, 0.8f}, {1.0f, 0.8f, 0.2f}, {1.5f, 0.5f, 0.8f}, {2.0f, 0.2f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        while (engine::Time::time() < c.time) world.Step();
        ASSERT_FLOAT_EQ(engine::Time::time(), c.time);
        for (auto [line, alpha] : {std::pair{&slow, c.slowAlpha}, std::pair{&fast, c.fastAlpha}}) {
            const auto& g = line->colorGradient();
            ASSERT_EQ(g.colorKeys().size(), 2u);
            ASSERT_EQ(g.alphaKeys().size(), 3u);
            for (size_t i = 0; i < 2; ++i) {
                // The two colour keys sit at 0 and 1 and both carry the line's start colour, so
                // only the alpha varies along it.
                EXPECT_FLOAT_EQ(g.colorKeys()[i].time, static_cast<float>(i));
                EXPECT_FLOAT_EQ(g.colorKeys()[i].color.r, 1.0f);
                EXPECT_FLOAT_EQ(g.colorKeys()[i].color.g, 0.5f);
                EXPECT_FLOAT_EQ(g.colorKeys()[i].color.b, 0.0f);
            }
            EXPECT_FLOAT_EQ(g.alphaKeys()[0].time, 0.0f);
            EXPECT_FLOAT_EQ(g.alphaKeys()[1].time, 0.7f);
            EXPECT_FLOAT_EQ(g.alphaKeys()[2].time, 1.0f);
            // The animated alpha holds from the start to 0.7 of the length; the key at the far end
            // stays at 1, so the last stretch blends up to opaque.
            EXPECT_NEAR(g.alphaKeys()[0].alpha, alpha, 1e-5f);
            EXPECT_NEAR(g.alphaKeys()[1].alpha, alpha, 1e-5f);
            EXPECT_FLOAT_EQ(g.alphaKeys()[2].alpha, 1.0f);
        }
    }
}

}  // namespace
