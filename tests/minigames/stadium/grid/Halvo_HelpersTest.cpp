// The grid toolkit's helpers: the rotation cache, quads, hex and colour texts, the sample cells, the
// pointer's ground point and world texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/World.h"
#include "minigames/stadium/grid/Halvo_Grid.h"
#include "minigames/stadium/grid/Halvo_Helpers.h"
#include "minigames/stadium/grid/HeatMapGridObject.h"
#include "minigames/stadium/grid/StringGridObject.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// The rows compare the helper with Euler at the whole degree each angle should land on. The
// vertical check uses the turn itself, so a cache built about another axis would fail even if its
// entries were in the right order.
TEST(Halvo_HelpersTest, RotationsAreRoundedHalfToEvenAndReducedIntoTheCache) {
    engine::testing::World world;
    struct Case {
        float degrees;
        float entry;
    };
    // Rounding comes before the reduction: 359.5 rounds to 360 and then wraps to entry 0. 2.5
    // gives 2 while 3.5 gives 4, which rounding halves up would not do. Negative angles need a
    // positive remainder, so -1 becomes 359. The float nearest 1e12 leaves 144 and does not fit a
    // 32-bit integer, so the angle has to be reduced before it is narrowed to one.
    for (const Case& c : {Case{-270.0f, 90.0f}, Case{359.5f, 0.0f}, Case{2.5f, 2.0f}, Case{3.5f, 4.0f}, Case{0.0f, 0.0f},
                          Case{720.0f, 0.0f}, Case{-1.0f, 359.0f}, Case{1e12f, std::fmod(1e12f, 360.0f)}}) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(Halvo_Helpers::GetQuaternionEuler(c.degrees), Quaternion::Euler(0.0f, c.entry, 0.0f));
    }
    // About the vertical axis: 90 degrees turns +X to -Z.
    EXPECT_EQ(Halvo_Helpers::GetQuaternionEuler(90.0f) * Vector3::right, Vector3::back);
    // NaN has no whole degree to look up, so the answer is no turn at all plus a log line.
    EXPECT_EQ(Halvo_Helpers::GetQuaternionEuler(std::numeric_limits<float>::quiet_NaN()), Quaternion::identity);
    EXPECT_TRUE(world.logs().Contains("not a number of degrees"));
}

// Covers filling preallocated arrays by quad index as well as appending to a mesh. Both must keep
// the same corner order, since UVs and triangle indices refer to corners by position.
TEST(Halvo_HelpersTest, QuadsHaveTheirCornersUvsAndIndicesInOrder) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    // Each quad takes 4 vertices, 4 UVs and 6 indices, so two quads need 8, 8 and 12. The asserts
    // stop the test before the iterator ranges below could run past the end.
    Halvo_Helpers::CreateEmptyMeshArrays(2, vertices, uvs, triangles);
    ASSERT_EQ(vertices.size(), 8u);
    ASSERT_EQ(uvs.size(), 8u);
    ASSERT_EQ(triangles.size(), 12u);
    Halvo_Helpers::AddToMeshArrays(vertices, uvs, triangles, 0, Vector3::zero, 0.0f, Vector3(2, 0, 2), Vector2(0.1f, 0.2f),
                                   Vector2(0.3f, 0.4f));
    // A size of 2 by 2 around the origin puts each corner 1 unit away on X and Z.
    EXPECT_EQ(std::vector<Vector3>(vertices.begin(), vertices.begin() + 4),
              (std::vector<Vector3>{{1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}));
    // The corners mix the two given UV points: corner 1 has the first point, corner 3 the second,
    // and corners 0 and 2 take one coordinate from each.
    EXPECT_EQ(std::vector<Vector2>(uvs.begin(), uvs.begin() + 4),
              (std::vector<Vector2>{{0.1f, 0.4f}, {0.1f, 0.2f}, {0.3f, 0.2f}, {0.3f, 0.4f}}));
    // The two triangles share the edge between corners 1 and 3. The order of the indices sets the
    // winding, and with it the side that faces the viewer.
    EXPECT_EQ(std::vector<int>(triangles.begin(), triangles.begin() + 6), (std::vector<int>{0, 3, 1, 1, 3, 2}));
    // The second quad, turned a quarter and raised: its own vertices and indices.
    Halvo_Helpers::AddToMeshArrays(vertices, uvs, triangles, 1, Vector3(5, 0, 0), 90.0f, Vector3(2, 4, 2), Vector2::zero,
                                   Vector2::one);
    // Corner 0 lies at (1, -1) on X and Z before the turn. A quarter turn takes it to (-1, -1),
    // and the centre at X 5 makes that (4, -1). Half the height of 4 lifts it to Y 2.
    EXPECT_EQ(vertices[4], Vector3(4, 2, -1));
    EXPECT_EQ(vertices[7], Vector3(6, 2, -1));
    // The same index pattern as the first quad, moved up by the 4 vertices that come before it.
    EXPECT_EQ(std::vector<int>(triangles.begin() + 6, triangles.end()), (std::vector<int>{4, 7, 5, 5, 7, 6}));

    // AddToMesh appends to what the mesh holds (the equal sides taken from X and Y there).
    auto mesh = Halvo_Helpers::CreateMesh(Vector3::zero, 0.0f, Vector3(2, 2, 0), Vector2::zero, Vector2::one);
    Halvo_Helpers::AddToMesh(mesh, Vector3(10, 0, 0), 0.0f, Vector3(2, 2, 0), Vector2::zero, Vector2::one);
    ASSERT_EQ(mesh->vertexCount(), 8);
    // Half the size is (1, 1, 0); turned by 90 degrees about the vertical axis it becomes (0, 1,
    // -1).
    EXPECT_EQ(mesh->vertices()[0], Vector3(0, 1, -1));
    EXPECT_EQ(mesh->vertices()[4], Vector3(10, 1, -1));
    // The appended indices start at 4. Without that offset the second quad would draw the first
    // one's vertices again.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 3, 1, 1, 3, 2, 4, 7, 5, 5, 7, 6}));
}

TEST(Halvo_HelpersTest, HexAndColourTexts) {
    engine::testing::World world;
    struct DecCase {
        float value;
        const char* hex;
    };
    // Values are scaled by 255 and rounded, not cut: 0.5 gives 127.5, which becomes 128 or 80 in
    // hex, where cutting would give 7F.
    for (const DecCase& c : {DecCase{1.0f, "FF"}, DecCase{0.5f, "80"}, DecCase{0.0f, "00"}, DecCase{0.502f, "80"},
                             DecCase{154.0f / 255.0f, "9A"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Halvo_Helpers::Dec01_to_Hex(c.value), c.hex);
    }
    EXPECT_EQ(Halvo_Helpers::Dec_to_Hex(255), "FF");
    EXPECT_EQ(Halvo_Helpers::Dec_to_Hex(5), "05");
    // Two digits are the least that is written, not the most: 5 is padded to 05, but 4096 keeps
    // its four digits.
    EXPECT_EQ(Halvo_Helpers::Dec_to_Hex(4096), "1000");
    EXPECT_EQ(Halvo_Helpers::Hex_to_Dec("9A"), 154);
    EXPECT_FLOAT_EQ(Halvo_Helpers::Hex_to_Dec01("FF"), 1.0f);

    const engine::Color blue = Halvo_Helpers::GetColorFromString("009AFF");
    EXPECT_FLOAT_EQ(blue.r, 0.0f);
    EXPECT_FLOAT_EQ(blue.g, 154.0f / 255.0f);
    EXPECT_FLOAT_EQ(blue.b, 1.0f);
    EXPECT_FLOAT_EQ(blue.a, 1.0f);
    // The last pair is the alpha: hex 80 is 128, so 128 / 255.
    EXPECT_FLOAT_EQ(Halvo_Helpers::GetColorFromString("63636380").a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(Halvo_Helpers::GetColorFromString("6363638").a, 1.0f);  // seven characters: no alpha

    EXPECT_EQ(Halvo_Helpers::GetStringFromColor(blue), "009AFF");
    // An alpha of 0 is still written as 00, so the text keeps its eight characters.
    EXPECT_EQ(Halvo_Helpers::GetStringFromColorWithAlpha(engine::Color(1, 0, 0.5f, 0)), "FF008000");
    EXPECT_EQ(Halvo_Helpers::GetStringFromColor(0.0f, 1.0f, 0.0f), "00FF00");
    EXPECT_EQ(Halvo_Helpers::GetStringFromColor(0.0f, 1.0f, 0.0f, 0.5f), "00FF0080");
    std::string r, g, b, a;
    Halvo_Helpers::GetStringFromColor(engine::Color(1, 0.5f, 0, 1), r, g, b, a);
    EXPECT_EQ(r + "|" + g + "|" + b + "|" + a, "FF|80|00|FF");

    // Texts that are no colour: a clear log line and a plain fallback, never a crash.
    EXPECT_EQ(Halvo_Helpers::Hex_to_Dec("zz"), 0);
    EXPECT_EQ(Halvo_Helpers::Hex_to_Dec(""), 0);
    // The log counts from the start of the test, so 2 also shows that the valid texts above logged
    // no such line.
    EXPECT_EQ(world.logs().Count("is not a hexadecimal number"), 2u);
    const engine::Color shortText = Halvo_Helpers::GetColorFromString("0F");
    EXPECT_FLOAT_EQ(shortText.r + shortText.g + shortText.b, 0.0f);
    EXPECT_TRUE(world.logs().Contains("\"0F\" is not a colour text"));
}

// Checks the clamp to 0..100 and that each add raises one event, including an add that changes
// nothing.
TEST(Halvo_HelpersTest, HeatCellsStayWithinTheirRangeAndRaiseEveryChange) {
    Halvo_Grid<HeatMapGridObject> grid(2, 2, 1.0f, Vector3::zero, [](Halvo_Grid<HeatMapGridObject>& g, int x, int y) {
        return std::make_shared<HeatMapGridObject>(&g, x, y);
    });
    int raised = 0;
    grid.OnGridValueChanged.AddListener([&](Halvo_Grid<HeatMapGridObject>&, auto) { ++raised; });
    struct Case {
        int32_t start, add, result;
    };
    // 98 + 5 stops at 100 and 3 - 5 at 0. 50 plus the largest 32-bit value does not fit 32 bits; a
    // wrapped sum would be negative and clamp to 0 instead of the expected 100.
    for (const Case& c : {Case{98, 5, 100}, Case{3, -5, 0}, Case{40, 2, 42}, Case{100, 0, 100},
                          Case{50, std::numeric_limits<int32_t>::max(), 100}, Case{50, std::numeric_limits<int32_t>::min(), 0}}) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.add);
        auto cell = grid.GetGridObject(1, 0);
        cell->value = c.start;
        // Taken after the start value is written, so the difference below counts AddValue alone.
        const int before = raised;
        cell->AddValue(c.add);
        EXPECT_EQ(cell->value, c.result);
        EXPECT_EQ(raised, before + 1);
        EXPECT_FLOAT_EQ(cell->GetValueNormalized(), c.result / 100.0f);
        EXPECT_EQ(cell->ToString(), std::to_string(c.result));
    }

    Halvo_Grid<StringGridObject> texts(1, 1, 1.0f, Vector3::zero, [](Halvo_Grid<StringGridObject>& g, int x, int y) {
        return std::make_shared<StringGridObject>(&g, x, y);
    });
    int textRaised = 0;
    texts.OnGridValueChanged.AddListener([&](Halvo_Grid<StringGridObject>&, auto) { ++textRaised; });
    auto cell = texts.GetGridObject(0, 0);
    // The line break between letters and digits is there even when both are still empty.
    EXPECT_EQ(cell->ToString(), "\n");
    cell->AddLetter("A");
    cell->AddNumber("1");
    cell->AddLetter("C");
    // Letters and digits are gathered apart, so the order A, 1, C reads back as AC over 1.
    EXPECT_EQ(cell->ToString(), "AC\n1");
    EXPECT_EQ(textRaised, 3);
}

TEST(Halvo_HelpersTest, ThePointersGroundPointAndWorldTexts) {
    engine::testing::World world;
    auto& camGo = world.CreateObject("Main Camera");
    camGo.tag = "MainCamera";
    auto& camera = camGo.AddComponent<engine::Camera>();
    // Raised and tilted, the camera gives a screen point whose height is not 0, which the ground
    // checks below depend on.
    camGo.transform().SetPosition(Vector3(0, 10, -10));
    camGo.transform().SetEulerAngles(Vector3(45, 0, 0));
    engine::Input::PressPointer(Vector2(700, 300));
    world.Step();
    const Vector3 expected = camera.ScreenToWorldPoint(Vector3(700, 300, 0));
    const Vector3 ground = Halvo_Helpers::GetMouseWorldPosition();
    EXPECT_EQ(ground.y, 0.0f);
    // Were this height already 0, the test could not tell a flattened point from an untouched one.
    EXPECT_NE(expected.y, 0.0f);
    EXPECT_EQ(ground, Vector3(expected.x, 0, expected.z));
    EXPECT_EQ(Halvo_Helpers::GetMouseWorldPosition(&camera), ground);
    // This form keeps the height that the ground form drops; the call below also passes a depth of
    // 5 through to the camera.
    EXPECT_EQ(Halvo_Helpers::GetMouseWorldPositionWithZ(), expected);
    EXPECT_EQ(Halvo_Helpers::GetMouseWorldPositionWithZ(Vector3(700, 300, 5), &camera),
              camera.ScreenToWorldPoint(Vector3(700, 300, 5)));
    // Here Z is cleared and Y kept, the reverse of the ground point.
    EXPECT_EQ(Halvo_Helpers::GetMouseWorldPositionRay(), Vector3(expected.x, expected.y, 0));
    // Pointer and origin coincide, so the direction has no length; the result is zero rather than
    // a division by zero.
    EXPECT_EQ(Halvo_Helpers::GetDirToMouse(ground), Vector3::zero);
    // The offset (3, 0, 4) has length 5, which gives (0.6, 0, 0.8).
    EXPECT_EQ(Halvo_Helpers::GetDirToMouse(ground - Vector3(3, 0, 4)), Vector3(0.6f, 0, 0.8f));
    engine::Input::ReleasePointer();
    world.Step();

    auto& parent = world.CreateObject("Board");
    parent.transform().SetPosition(Vector3(100, 0, 0));
    engine::TextMeshPro& label = Halvo_Helpers::CreateWorldText("7", &parent.transform(), Vector3(1, 0, 2));
    EXPECT_EQ(label.gameObject().name, "World_Text");
    EXPECT_EQ(label.gameObject().parent(), &parent);
    // The given position is local to the parent: 100 + 1 on X.
    EXPECT_EQ(label.transform().position(), Vector3(101, 0, 2));
    // A quarter turn about X lays the text flat on the ground plane.
    EXPECT_EQ(label.transform().rotation(), Quaternion::Euler(90, 0, 0));
    EXPECT_EQ(label.text(), "7");
    EXPECT_EQ(label.fontSize(), 40.0f);
    // Four components adding up to 4 stand for opaque white, the default colour.
    EXPECT_EQ(label.color().r + label.color().g + label.color().b + label.color().a, 4.0f);
    EXPECT_EQ(label.alignment(), engine::TextAlignmentOptions::Center);
    EXPECT_EQ(label.GetComponent<engine::MeshRenderer>()->sortingOrder(), Halvo_Helpers::sortingOrderDefault);
    engine::TextMeshPro& red = Halvo_Helpers::CreateWorldText(nullptr, "x", Vector3::zero, 12, engine::Color::red,
                                                              engine::TextAnchor::LowerLeft,
                                                              engine::TextAlignmentOptions::Left, 3);
    // A null parent leaves the text at the top level of the scene.
    EXPECT_EQ(red.gameObject().parent(), nullptr);
    EXPECT_EQ(red.color().g, 0.0f);
    EXPECT_EQ(red.GetComponent<engine::MeshRenderer>()->sortingOrder(), 3);

    // No camera at all: an error line and the zero point.
    camera.SetEnabled(false);
    // The test's one camera is switched off, and a disabled camera does not count as one to use.
    EXPECT_EQ(Halvo_Helpers::GetMouseWorldPosition(), Vector3::zero);
    EXPECT_TRUE(world.logs().Contains("no camera"));
}

}  // namespace
