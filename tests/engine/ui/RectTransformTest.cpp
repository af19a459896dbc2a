#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

void ExpectNear(Vector3 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Values worked out from the anchor rules on a 1080 x 1920 screen (scale factor 1, canvas centre
// at (540, 960)).
TEST(RectTransform, AnchorsPivotAndOffsetsPlaceElementsInScreenPixels) {
    ScreenSize screen(1080, 1920);
    engine::testing::World world;
    Canvas& canvas = UIBuilder::CreateCanvas("Canvas");

    GameObject& a = UIBuilder::CreateElement(canvas.gameObject(), "A", {200, 100}, {100, -50});
    ExpectNear(RT(a).position(), {640, 910});
    EXPECT_EQ(RT(a).rect().min(), Vector2(-100, -50));

    GameObject& b = UIBuilder::CreateElement(canvas.gameObject(), "B");
    RT(b).SetAnchorMin({0, 0});
    RT(b).SetAnchorMax({1, 0});
    RT(b).SetPivot({0.5f, 0});
    RT(b).SetSizeDelta({-40, 150});
    RT(b).SetAnchoredPosition({0, 20});
    ExpectNear(RT(b).position(), {540, 20});
    EXPECT_EQ(RT(b).rect().size(), Vector2(1040, 150));
    EXPECT_EQ(RT(b).offsetMin(), Vector2(20, 20));
    EXPECT_EQ(RT(b).offsetMax(), Vector2(-20, 170));
    RT(b).SetOffsetMin({30, 10});
    EXPECT_EQ(RT(b).offsetMax(), Vector2(-20, 170));
    EXPECT_EQ(RT(b).sizeDelta(), Vector2(-50, 160));
    EXPECT_EQ(RT(b).anchoredPosition(), Vector2(5, 10));

    GameObject& c = UIBuilder::CreateElement(a, "C", {50, 20}, {10, -5});
    RT(c).SetAnchorMin({0, 1});
    RT(c).SetAnchorMax({0, 1});
    RT(c).SetPivot({0, 1});
    Vector3 corners[4];
    RT(c).GetWorldCorners(corners);
    ExpectNear(corners[0], {550, 935});
    ExpectNear(corners[2], {600, 955});
    EXPECT_EQ(RT(c).ScreenPointToLocalPoint({560, 950}), Vector2(10, -5));
    EXPECT_TRUE(RT(c).ContainsScreenPoint({599, 936}));
    EXPECT_FALSE(RT(c).ContainsScreenPoint({601, 950}));
    // Shrunk to nothing on either axis (a button tweened to scale 0), it holds no point, not every one.
    for (Vector3 shrunk : {Vector3(0, 0, 1), Vector3(0, 1, 1), Vector3(1, 0, 1)}) {
        c.transform().SetLocalScale(shrunk);
        EXPECT_FALSE(RT(c).ContainsScreenPoint({575, 945})) << shrunk.x << " " << shrunk.y;
        EXPECT_FALSE(RT(c).ContainsScreenPoint({10, 10})) << shrunk.x << " " << shrunk.y;
    }
    c.transform().SetLocalScale(Vector3::one);

    // Moving the parent moves the child's world position with it.
    RT(a).SetAnchoredPosition({0, 0});
    ExpectNear(RT(c).position(), {450, 1005});
    EXPECT_EQ(a.Path(), "Canvas/A");
    EXPECT_EQ(c.Path(), "Canvas/A/C");
}

// factor = 2^(0.5 log2(W/1080) + 0.5 log2(H/1920)) = sqrt(W/1080 * H/1920).
TEST(CanvasScaler, ScalesWithTheScreenAndKeepsCornerAnchoredElementsInTheCorner) {
    struct Case {
        int width, height;
        float factor;
    };
    for (Case k : {Case{1080, 1920, 1.0f}, Case{540, 960, 0.5f}, Case{2160, 3840, 2.0f}, Case{1080, 2340, 1.103970f},
                   Case{1536, 2048, 1.231681f}}) {
        SCOPED_TRACE(::testing::Message() << k.width << "x" << k.height);
        ScreenSize screen(k.width, k.height);
        engine::testing::World world;
        Canvas& canvas = UIBuilder::CreateCanvas("Canvas");
        world.Step();
        EXPECT_NEAR(canvas.scaleFactor(), k.factor, 1e-4f);
        EXPECT_NEAR(canvas.rectTransform()->rect().width, k.width / k.factor, 1e-2f);
        GameObject& corner = UIBuilder::CreateElement(canvas.gameObject(), "Corner", {100, 100});
        RT(corner).SetAnchorMin({1, 1});
        RT(corner).SetAnchorMax({1, 1});
        RT(corner).SetPivot({1, 1});
        Vector3 corners[4];
        RT(corner).GetWorldCorners(corners);
        ExpectNear(corners[2], {static_cast<float>(k.width), static_cast<float>(k.height)}, 1e-2f);
        ExpectNear(corners[0], {k.width - 100 * k.factor, k.height - 100 * k.factor}, 1e-2f);
    }
}

// A position written by code, however it is written, stays where it was put through the frame's
// layouts: the anchored position follows it, so the element then moves with its anchors as any placed
// element does. A layout group still places its own children.
TEST(RectTransform, APositionWrittenByCodeStaysThroughTheLayoutAndMovesItsAnchoredPosition) {
    struct Write {
        const char* what;
        // Returns the element written, now under the content.
        std::function<GameObject&(GameObject& item, GameObject& elsewhere)> apply;
    };
    const Write writes[] = {
        {"world position", [](GameObject& item, GameObject&) -> GameObject& {
             RT(item).SetPosition({300, 700, 0});
             return item;
         }},
        {"local position", [](GameObject& item, GameObject&) -> GameObject& {
             RT(item).SetLocalPosition(RT(item).parent()->InverseTransformPoint({300, 700, 0}));
             return item;
         }},
        {"reparented keeping its place", [](GameObject& item, GameObject& elsewhere) -> GameObject& {
             RT(elsewhere).SetPosition({300, 700, 0});
             RT(elsewhere).SetParent(RT(item).parent(), true);
             return elsewhere;
         }},
    };
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{720, 1280}}) {
        for (const Write& write : writes) {
            SCOPED_TRACE(::testing::Message() << write.what << " at " << width << "x" << height);
            ScreenSize screen(width, height);
            engine::testing::World world;
            Canvas& canvas = UIBuilder::CreateCanvas("Canvas");
            world.Step();
            const float factor = canvas.scaleFactor();
            // A scrolled content scaled up, as the roadmap's path is, with an element on its bottom edge.
            GameObject& content = UIBuilder::CreateElement(canvas.gameObject(), "Content", {600, 1200}, {0, -100});
            RT(content).SetLocalScale({1.5f, 1.5f, 1});
            GameObject& item = UIBuilder::CreateElement(content, "Item", {50, 50});
            GameObject& elsewhere = UIBuilder::CreateElement(canvas.gameObject(), "Elsewhere", {50, 50}, {200, 200});
            for (GameObject* element : {&item, &elsewhere}) {
                RT(*element).SetAnchorMin({0.5f, 0});
                RT(*element).SetAnchorMax({0.5f, 0});
            }
            world.Step();
            GameObject& moved = write.apply(item, elsewhere);
            world.Step(3);
            ExpectNear(RT(moved).position(), {300, 700}, 1e-2f);
            // The content grows by 100 about its centre: its bottom edge, and the element on it, go 50 down.
            RT(content).SetSizeDelta({600, 1300});
            world.Step(2);
            ExpectNear(RT(moved).position(), {300, 700 - 50 * 1.5f * factor}, 1e-2f);
        }
    }

    ScreenSize screen(1080, 1920);
    engine::testing::World world;
    Canvas& canvas = UIBuilder::CreateCanvas("Canvas");
    GameObject& column = UIBuilder::CreateElement(canvas.gameObject(), "Column", {400, 400});
    column.AddComponent<VerticalLayoutGroup>();
    GameObject& row = UIBuilder::CreateElement(column, "Row", {400, 100});
    world.Step(2);
    const Vector3 slot = RT(row).position();
    RT(row).SetPosition({10, 10, 0});
    world.Step(2);
    ExpectNear(RT(row).position(), {slot.x, slot.y});
}

}  // namespace
