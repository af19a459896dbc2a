/*
 * Pins down the results of PelkoUtils' small helpers, from numeric remapping and easing to
 * transform, colour and particle changes. Helpers on plain values are called directly, while those
 * that need frame time or engine objects run inside a local World, and references to its objects
 * are used only while it is in scope. Several cases fix edge behaviour, such as out-of-range
 * indices and null pointers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/pelko/PelkoUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshPro.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;
using MoreUtils::PelkoUtils;

namespace {

TEST(PelkoValues, RemapExtrapolatesUnlessClampedAndTestsTheLowerBoundFirst) {
    struct Case {
        float value, sourceMin, sourceMax, destMin, destMax;
        bool clamp;
        float expected;
    };
    // Unclamped, 15 in 0..10 maps to 0 + 1.5 * (1 - 0) = 1.5, and clamping cuts it to 1. With the
    // destination reversed to 1..0, 2 in 0..4 gives 0.5, which is below destMin and so becomes 1;
    // -4 gives 2, which passes that test but exceeds destMax and becomes 0. A clamped reversed
    // range therefore yields just its two ends.
    const Case cases[] = {
        {5, 0, 10, 0, 1, false, 0.5f},  {15, 0, 10, 0, 1, false, 1.5f}, {15, 0, 10, 0, 1, true, 1.0f},
        {-5, 0, 10, 0, 1, true, 0.0f},  {2, 0, 4, 10, 20, false, 15.0f},
        // Reversed destination: anything below destMin gives destMin, else anything above destMax.
        {2, 0, 4, 1, 0, true, 1.0f},    {8, 0, 4, 1, 0, true, 1.0f},    {-4, 0, 4, 1, 0, true, 0.0f},
        {3, 5, 5, 7, 9, false, 7.0f},  // an empty source range gives destMin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " clamp " + std::to_string(c.clamp));
        EXPECT_FLOAT_EQ(PelkoUtils::Remap(c.value, c.sourceMin, c.sourceMax, c.destMin, c.destMax, c.clamp), c.expected);
    }
}

TEST(PelkoValues, SelfCorrectingRateClosesTheSameShareOfTheGapPerSecondAtAnyFrameRate) {
    // At 0.1 s a frame, ten frames bring the gap from 1 to 1/1024, so each frame halves it; at
    // 1/30 s, thirty smaller steps must multiply out to the same 2^-10. A fixed share per frame
    // would make the result depend on the frame rate.
    for (double frame : {1.0 / 30.0, 1.0 / 60.0, 0.1}) {
        SCOPED_TRACE(frame);
        World::Options o;
        o.frameSeconds = frame;
        World world(o);
        float value = 0.0f;
        int frames = static_cast<int>(std::lround(1.0 / frame));
        for (int i = 0; i < frames; ++i) {
            world.Step();
            value = PelkoUtils::SelfCorrectingRate(value);
        }
        EXPECT_NEAR(1.0f - value, 1.0f / 1024.0f, 1e-5f);
        // The first and third arguments are equal, so there is no gap to close and the 7 has no
        // effect.
        EXPECT_FLOAT_EQ(PelkoUtils::SelfCorrectingRate(3.0f, 7.0f, 3.0f), 3.0f);
    }
    World world;  // no frame yet: the frame time is 0
    EXPECT_FLOAT_EQ(PelkoUtils::SelfCorrectingRate(0.25f), 0.25f);
}

TEST(PelkoValues, ArrayUtilities) {
    EXPECT_EQ(PelkoUtils::FindAllIndexof(std::vector<int>{3, 1, 3, 2}, 3), (std::vector<int32_t>{0, 2}));
    EXPECT_TRUE(PelkoUtils::FindAllIndexof(std::vector<std::string>{"a"}, std::string("b")).empty());
    int a = 1, b = 2;
    // Null pointers are matched by equality like other elements. The cast gives the sought value
    // the vector's element type, which a bare nullptr lacks.
    EXPECT_EQ(PelkoUtils::FindAllIndexof(std::vector<int*>{nullptr, &a, nullptr, &b}, static_cast<int*>(nullptr)),
              (std::vector<int32_t>{0, 2}));

    const std::vector<std::string> abc{"a", "b", "c"};
    EXPECT_EQ(PelkoUtils::RemoveAtArray(abc, 1), (std::vector<std::string>{"a", "c"}));
    // An index one past the end or below zero removes nothing and gives back equal contents rather
    // than throwing.
    EXPECT_EQ(PelkoUtils::RemoveAtArray(abc, 3), abc);
    EXPECT_EQ(PelkoUtils::RemoveAtArray(abc, -1), abc);

    World world;
    std::vector<int> deck{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int>& same = PelkoUtils::Shuffle(deck);
    EXPECT_EQ(&same, &deck);
    // Sorting a copy shows that no element was lost or duplicated, while deck keeps its shuffled
    // order for the comparison below.
    std::vector<int> first = deck;
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> again = deck;
    PelkoUtils::Shuffle(again);
    EXPECT_NE(again, deck);  // each call seeds a generator of its own
    std::vector<int> empty, one{9};
    EXPECT_TRUE(PelkoUtils::Shuffle(empty).empty());
    EXPECT_EQ(PelkoUtils::Shuffle(one), std::vector<int>{9});
}

TEST(PelkoValues, TransformAndColourSetters) {
    World world;
    auto& parent = world.CreateObject("Parent");
    parent.transform().SetPosition({10, 0, 0});
    auto& child = parent.CreateChild("Child");
    auto& grandchild = child.CreateChild("Grandchild");
    Transform* t = &child.transform();
    t->SetLocalPosition({1, 2, 3});
    // The parent sits at x = 10, so world x 0 needs local x 0 - 10 = -10, while y and z keep their
    // values.
    PelkoUtils::SetGlobalPosX(t, 0);
    EXPECT_EQ(t->localPosition(), Vector3(-10, 2, 3));
    PelkoUtils::SetLocalPosY(t, 7);
    PelkoUtils::SetGlobalPosZ(t, -1);
    EXPECT_EQ(t->position(), Vector3(0, 7, -1));

    auto& sibling = parent.CreateChild("Sibling");
    // Switched off beforehand so that the later call with true would expose a recursive walk by
    // turning it back on.
    grandchild.SetActive(false);
    PelkoUtils::SetChildrenStatus(&parent.transform(), false);
    EXPECT_FALSE(child.activeSelf());
    EXPECT_FALSE(sibling.activeSelf());
    PelkoUtils::SetChildrenStatus(&parent.transform(), true);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(grandchild.activeSelf());  // direct children only
    EXPECT_THROW(PelkoUtils::SetLocalPosX(nullptr, 1), MissingReference);

    auto& sprite = world.CreateObject("S").AddComponent<SpriteRenderer>();
    sprite.SetColor({0.1f, 0.2f, 0.3f, 1});
    PelkoUtils::SetSpriteRendererAlpha(&sprite, 0.4f);
    EXPECT_EQ(sprite.color(), Color(0.1f, 0.2f, 0.3f, 0.4f));
    auto& text = world.CreateObject("T").AddComponent<TextMeshPro>();
    text.SetColor({0.5f, 0.6f, 0.7f, 0.2f});
    PelkoUtils::SetTextMeshProAlpha(&text, 1);
    EXPECT_EQ(text.color(), Color(0.5f, 0.6f, 0.7f, 1));
    PelkoUtils::SetImageAlpha(&sprite, 0);  // anything with color() and SetColor()
    EXPECT_EQ(sprite.color(), Color(0.1f, 0.2f, 0.3f, 0));
    EXPECT_EQ(PelkoUtils::SetMaterialColorAlpha(Color::red, 0.5f), Color(1, 0, 0, 0.5f));
}

TEST(PelkoValues, VectorHelpers) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(PelkoUtils::SumVector2(v, {10, 20}), Vector3(11, 22, 3));
    EXPECT_EQ(PelkoUtils::SetToV3({4, 5}), Vector3(4, 5, 0));
    // The components 1, 2, 3 differ, so a swizzle that picks or orders them wrongly cannot match
    // its expected pair.
    const std::pair<Vector2 (*)(Vector3), Vector2> swizzles[] = {
        {PelkoUtils::xx, {1, 1}}, {PelkoUtils::xy, {1, 2}}, {PelkoUtils::xz, {1, 3}},
        {PelkoUtils::yy, {2, 2}}, {PelkoUtils::yx, {2, 1}}, {PelkoUtils::yz, {2, 3}},
        {PelkoUtils::zz, {3, 3}}, {PelkoUtils::zx, {3, 1}}, {PelkoUtils::zy, {3, 2}},
    };
    for (const auto& [swizzle, expected] : swizzles) EXPECT_EQ(swizzle(v), expected);
}

TEST(PelkoValues, ParticleGroupsStopAtAMissingSystem) {
    World world;
    auto& a = world.CreateObject("A").AddComponent<ParticleSystem>();
    auto& b = world.CreateObject("B").AddComponent<ParticleSystem>();
    PelkoUtils::StopMultiple({&a, &b});
    EXPECT_FALSE(a.isPlaying() || b.isPlaying());
    // Systems are started in list order: a is already playing when the null entry throws, b is not
    // reached, and a is not stopped again.
    EXPECT_THROW(PelkoUtils::PlayMultiple({&a, nullptr, &b}), MissingReference);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    world.Step(3);
    PelkoUtils::RestartParticle(&a);
    EXPECT_TRUE(a.isEmitting());
    EXPECT_FLOAT_EQ(a.time(), 0.0f);
}

}  // namespace
