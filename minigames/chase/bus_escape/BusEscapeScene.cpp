/*
 * Builds the whole bus-escape object tree in code and connects its components through Refs. The
 * level data is loaded first because its size decides how many boards are made. The pools receive
 * factories rather than finished objects, and run them when they need a car or passenger. Boards
 * are built inactive, each with its own cars, bays, line and road, and the car managers are given
 * the list of car parents once every board exists. Register ties Build to the scene name.
 */
#include "minigames/chase/bus_escape/BusEscapeScene.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <vector>

#include "core/scenekit/SceneWidgets.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshPro.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "minigames/chase/bus_escape/AutoRoadController.h"
#include "minigames/chase/bus_escape/BorderEnum.h"
#include "minigames/chase/bus_escape/BusEscapeCarPool.h"
#include "minigames/chase/bus_escape/BusEscapeLayout.h"
#include "minigames/chase/bus_escape/BusEscapeManPool.h"
#include "minigames/chase/bus_escape/BusEscapeManager.h"
#include "minigames/chase/bus_escape/BusEscapeUIManager.h"
#include "minigames/chase/bus_escape/CarManager.h"
#include "minigames/chase/bus_escape/LineManager.h"
#include "minigames/chase/bus_escape/ParkAreaManager.h"
#include "minigames/chase/bus_escape/PuzzleCar.h"
#include "minigames/chase/bus_escape/PuzzleLevel.h"
#include "minigames/chase/bus_escape/PuzzleLevelManager.h"
#include "minigames/chase/bus_escape/PuzzleMan.h"
#include "minigames/chase/bus_escape/TransferController.h"

namespace BusEscapeScene {

namespace {

using engine::GameObject;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RefOf;
using namespace BusEscape;
namespace layout = BusEscape::Layout;

// Indexed by colour value minus 1, so the first entry belongs to value 1. Reordering the entries
// recolours both cars and passengers.
const std::array<engine::Color, kColorCount> kColors = {{{0.15f, 0.35f, 0.95f, 1},
                                                         {0.9f, 0.15f, 0.15f, 1},
                                                         {0.2f, 0.75f, 0.25f, 1},
                                                         {0.95f, 0.85f, 0.1f, 1},
                                                         {0.6f, 0.2f, 0.8f, 1},
                                                         {0.1f, 0.8f, 0.8f, 1}}};

// Returns one material per colour in value order, the order in which the passenger pool looks them
// up by value minus 1. A skipped entry would shift every colour after it.
std::vector<std::shared_ptr<engine::Material>> ColourMaterials(const char* prefix) {
    std::vector<std::shared_ptr<engine::Material>> out;
    for (int value = 1; value <= kColorCount; ++value) {
        auto material = std::make_shared<engine::Material>();
        material->name = fmt::format("{}_{}", prefix, ColorName(static_cast<PuzzleColorType>(value)));
        material->SetColor(kColors[static_cast<size_t>(value - 1)]);
        out.push_back(std::move(material));
    }
    return out;
}

// Makes a new material on each call, so two cars never share one through this function.
std::shared_ptr<engine::Material> Plain(const char* name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

// Returns the collider so that a caller can go on adjusting it, as the car template does with its
// centre.
engine::BoxCollider& Box(GameObject& go, Vector3 size, bool trigger) {
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
}

// A box body whose one blend shape squats it into the parked pose.
std::shared_ptr<engine::Mesh> CarBody(float length) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = fmt::format("bus_car_body_{:.1f}", length);
    // Half sizes, because the body is centred on its origin in x and z while its floor lies at y
    // 0. The front is towards +z: a length of 2 runs from -1 to 1.
    const float x = layout::kCarWidth / 2, z = length / 2, y = 0.6f;
    // Corners 0 to 3 are the floor and 4 to 7 the roof. The triangles and the blend shape below
    // both depend on this order.
    mesh->SetVertices({{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, {-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}});
    // Only the roof and the floor have triangles, two each; the level camera looks straight down.
    mesh->SetTriangles({4, 6, 5, 4, 7, 6, 0, 1, 2, 0, 2, 3});
    // One offset per vertex, in the same order. The floor stays and the roof drops by 0.15, so at
    // full weight the body is 0.45 high instead of 0.6.
    mesh->AddBlendShapeFrame("Parked", 100.0f,
                             {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, -0.15f, 0}, {0, -0.15f, 0}, {0, -0.15f, 0},
                              {0, -0.15f, 0}});
    return mesh;
}

BusEscapeCarPool::CarTemplate CarTemplate(int model) {
    // The returned function keeps its own copy of the model and runs once for each car built. The
    // model indexes the layout tables unchecked, so it has to be 0, 1 or 2.
    return [model](GameObject& parent) -> PuzzleCar& {
        const float length = layout::kCarLengths[static_cast<size_t>(model)];
        GameObject& go = Child(parent, fmt::format("Car_{}", layout::kModelNames[static_cast<size_t>(model)]));
        go.tag = kCarTag;
        // The box is 1 high and its centre is raised by 0.5, so it stands on the ground rather
        // than reaching half below it.
        Box(go, {layout::kCarWidth, 1.0f, length}, true).SetCenter({0, 0.5f, 0});
        auto& body = go.AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, so physics neither pushes nor drops the car and its
        // movement is left to code.
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        auto& car = go.AddComponent<PuzzleCar>();
        GameObject& mesh = Child(go, "Body");
        auto& renderer = mesh.AddComponent<engine::SkinnedMeshRenderer>();
        renderer.SetSharedMesh(CarBody(length));
        // The paint is slot 0 on the small model but slot 1 on the other two, which also have
        // wheels. Code that recolours a car has to choose the slot by model.
        if (model == 0)
            renderer.SetSharedMaterials({Plain("bus_car_paint"), Plain("bus_car_windows")});
        else
            renderer.SetSharedMaterials({Plain("bus_car_windows"), Plain("bus_car_paint"), Plain("bus_car_wheels")});
        car.carFeatures.CarMesh = RefOf(renderer);
        const int seats = layout::kSeats[static_cast<size_t>(model)];
        // Even seats go left and odd ones right, and s / 2 is the row. On a car of length 2, seats
        // 0 and 1 sit at z 0.65 and seats 2 and 3 at 0.15.
        for (int s = 0; s < seats; ++s) {
            // Two abreast, front to back.
            const float along = length / 2 - 0.35f - 0.5f * static_cast<float>(s / 2);
            GameObject& seat = Child(go, fmt::format("Seat_{}", s), {s % 2 == 0 ? -0.15f : 0.15f, 0.5f, along});
            // The second value is true for the last seat alone, so with 4 seats it is set on seat
            // 3.
            car.carFeatures.Seats.push_back({false, s == seats - 1, RefOf(seat.transform())});
        }
        // Sits 0.2 behind the rear edge, at z -1.2 for a length of 2, and stays hidden until
        // something switches it on.
        GameObject& smoke = Child(go, "Smoke", {0, 0.3f, -length / 2 - 0.2f});
        smoke.AddComponent<engine::SpriteRenderer>().SetSprite("bus_smoke_trail");
        smoke.SetActive(false);
        car.smokeTrail = RefOf(smoke);
        return car;
    };
}

PuzzleMan& BuildPassenger(GameObject& parent) {
    GameObject& go = Child(parent, "Passenger");
    auto& man = go.AddComponent<PuzzleMan>();
    GameObject& body = Child(go, "Body");
    auto& renderer = body.AddComponent<engine::SkinnedMeshRenderer>();
    renderer.SetSharedMaterial(Plain("bus_passenger"));
    man.meshRenderer = RefOf(renderer);
    man.animator = RefOf(AddAnimator(go, "BusEscapePassenger.json"));
    const char* faces[] = {"bus_face_happy", "bus_face_unhappy"};
    // The position in EmojiArray is the meaning: 0 is the happy face and 1 the unhappy one. Both
    // float above the head at 1.6 and start hidden.
    for (size_t i = 0; i < 2; ++i) {
        GameObject& face = Child(go, i == 0 ? "Happy" : "Unhappy", {0, 1.6f, 0});
        face.AddComponent<engine::SpriteRenderer>().SetSprite(faces[i]);
        face.SetActive(false);
        man.EmojiArray[i] = RefOf(face);
    }
    return man;
}

void BuildBorders(GameObject& board) {
    GameObject& borders = Child(board, "Borders");
    struct Edge {
        const char* name;
        const char* tag;
        Vector3 at, size;
    };
    // Each edge reaches 1 past the corners so that neighbours cross and leave no gap. With kEdge
    // at 5, the edges stand 5 from the centre and are 12 long, from -6 to 6.
    const float e = layout::kEdge, span = 2 * layout::kEdge + 2;
    for (const Edge& edge : {Edge{"Left", kBorderLeftTag, {-e, 0.5f, layout::kBoardCentreZ}, {0.2f, 1, span}},
                             Edge{"Right", kBorderRightTag, {e, 0.5f, layout::kBoardCentreZ}, {0.2f, 1, span}},
                             Edge{"Up", kBorderUpTag, {0, 0.5f, layout::kBoardCentreZ + e}, {span, 1, 0.2f}},
                             Edge{"Down", kBorderDownTag, {0, 0.5f, layout::kBoardCentreZ - e}, {span, 1, 0.2f}}}) {
        GameObject& go = Child(borders, edge.name, edge.at);
        // The tag tells which side was touched. The boxes are triggers, so they report a car
        // without stopping it.
        go.tag = edge.tag;
        Box(go, edge.size, true);
    }
}

PuzzleLevel& BuildBoard(GameObject& boards, int index, std::vector<engine::Ref<engine::Transform>>& carParents,
                        std::vector<engine::Ref<CarManager>>& carManagers) {
    GameObject& go = Child(boards, fmt::format("Level_{}", index));
    auto& board = go.AddComponent<PuzzleLevel>();
    // The parent carries the offset to the board's centre, so car positions in the level data are
    // relative to that centre.
    GameObject& cars = Child(go, "Cars", {0, 0, layout::kBoardCentreZ});
    carParents.push_back(RefOf(cars.transform()));
    auto& carManager = go.AddComponent<CarManager>();
    // Pushed in step with carParents, so one index means the same board in both lists.
    carManagers.push_back(RefOf(carManager));
    board.carManager = RefOf(carManager);
    BuildBorders(go);

    GameObject& baysObject = Child(go, "Bays");
    auto& bays = baysObject.AddComponent<ParkAreaManager>();
    for (int i = 0; i < layout::kBayCount; ++i) {
        const float x = layout::kBayX[static_cast<size_t>(i)];
        // Entry and parking spot share their x, so a car turning off the top road reaches its bay
        // in a straight line along z.
        GameObject& enter = Child(baysObject, fmt::format("BayEnter_{}", i), {x, 0, layout::kRoadTopZ});
        GameObject& spot = Child(baysObject, fmt::format("Bay_{}", i), {x, 0, layout::kBayZ});
        bays.parkAreas.push_back({i, false, false, RefOf(spot.transform()), RefOf(enter.transform()), {}});
    }
    board.parkAreaManager = RefOf(bays);

    GameObject& lineObject = Child(go, "Line");
    auto& line = lineObject.AddComponent<LineManager>();
    line.parkAreaManager = RefOf(bays);
    // WaitingList keeps slot order. The line is folded: the first kLineRowLength slots face one
    // way and the rest the opposite way.
    for (int i = 0; i < LineManager::kLineSize; ++i) {
        GameObject& slot = Child(lineObject, fmt::format("Slot_{}", i), layout::LineSlot(i));
        // Everyone in the line faces the front.
        slot.transform().SetLocalEulerAngles({0, i < layout::kLineRowLength ? 270.0f : 90.0f, 0});
        line.WaitingList.push_back(RefOf(slot));
    }
    GameObject& counter = Child(lineObject, "Counter", layout::kCounterAt);
    line.countText = RefOf(counter.AddComponent<engine::TextMeshPro>());
    board.lineManager = RefOf(line);

    GameObject& transferObject = Child(go, "Transfer");
    auto& transfer = transferObject.AddComponent<TransferController>();
    transfer.lineManager = RefOf(line);
    transfer.parkAreaManager = RefOf(bays);
    board.transferController = RefOf(transfer);

    GameObject& roadObject = Child(go, "Road");
    auto& road = roadObject.AddComponent<AutoRoadController>();
    // LeftUp, RightUp and LeavePoint lie at the same z as the bay entries, so the stretch between
    // any of them and a bay entry is straight.
    road.LeftUp = RefOf(Child(roadObject, "LeftUp", {-layout::kRoadSideX, 0, layout::kRoadTopZ}).transform());
    road.LeftDown = RefOf(Child(roadObject, "LeftDown", {-layout::kRoadSideX, 0, layout::kRoadBottomZ}).transform());
    road.RightUp = RefOf(Child(roadObject, "RightUp", {layout::kRoadSideX, 0, layout::kRoadTopZ}).transform());
    road.LeavePoint = RefOf(Child(roadObject, "LeavePoint", {layout::kLeaveX, 0, layout::kRoadTopZ}).transform());
    // The road comes late in the build because it refers to the bays, the transfer and the car
    // manager made above.
    road.parkAreaManager = RefOf(bays);
    road.transferController = RefOf(transfer);
    road.carManager = RefOf(carManager);
    board.autoRoadController = RefOf(road);

    if (index == 0) {
        // One hint per led tap, over the car it names; the first is shown from the start.
        for (int hint = 0; hint < 4; ++hint) {
            GameObject& h = Child(go, fmt::format("Hint_{}", hint));
            h.AddComponent<engine::SpriteRenderer>().SetSprite("tutorial_hand_tap");
            h.SetActive(hint == 0);
            board.Tutorials.push_back(RefOf(h));
        }
    }
    // Switched off last, with all children in place. The first hint is active in itself but shows
    // only once its board is.
    go.SetActive(false);
    return board;
}

void BuildUI(engine::Scene& scene) {
    GameObject& canvas = engine::UIBuilder::CreateCanvas("BusEscapeUI", 20, &scene).gameObject();
    auto& ui = canvas.AddComponent<BusEscapeUIManager>();
    GameObject& top = engine::UIBuilder::CreateElement(canvas, "TopBar", {1000, 160}, {0, 820});
    engine::UIText& header = AddText(top, "Text", {1000, 120}, {0, 0});
    GameObject& tutorial = engine::UIBuilder::CreateElement(canvas, "Tutorial", {900, 400}, {0, -560});
    AddImage(tutorial, "Hand", "tutorial_hand_tap", {160, 160}, {0, 90});
    engine::UIText& hint = AddText(tutorial, "Text", {900, 140}, {0, -90});
    tutorial.SetActive(false);
    ui.FirstLevelTutorial = RefOf(tutorial);
    // The order matters to whoever reads the list by index: 0 is the tutorial hint and 1 the
    // header.
    ui.TextList = {RefOf(hint), RefOf(header)};
}

}  // namespace

void Build(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& manager = root.AddComponent<BusEscapeManager>();
    manager.LevelData = LoadBusEscapeLevels();
    manager.carSpeed = layout::kCarSpeed;

    GameObject& camObject = Child(root, "LevelCamera", layout::kCameraAt);
    // A pitch of 90 degrees looks straight down, and the orthographic view keeps a car's size on
    // screen independent of its height.
    camObject.transform().SetLocalEulerAngles({90, 0, 0});
    camObject.tag = "MainCamera";
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(layout::kCameraHalfHeight);
    manager.Cam = RefOf(camera);

    auto& carPool = Child(root, "CarPool").AddComponent<BusEscapeCarPool>();
    // The slot equals the CarModel value in the level data, so model 2 is built by the third
    // template.
    for (int model = 0; model < 3; ++model) carPool.Cars[static_cast<size_t>(model)] = CarTemplate(model);
    carPool.carsEditorHolder = ColourMaterials("bus_car");
    auto& manPool = Child(root, "ManPool").AddComponent<BusEscapeManPool>();
    manPool.Man = BuildPassenger;
    manPool.menEditorHolder = ColourMaterials("bus_passenger");

    GameObject& boards = Child(root, "Levels");
    auto& levels = boards.AddComponent<PuzzleLevelManager>();
    std::vector<engine::Ref<engine::Transform>> carParents;
    std::vector<engine::Ref<CarManager>> carManagers;
    // Without level data one board is still built, so the list of boards is never empty; the
    // manager's Init then logs the missing data and stops.
    const size_t count = manager.LevelData.empty() ? 1 : manager.LevelData.size();
    for (size_t i = 0; i < count; ++i)
        levels.levels.push_back(RefOf(BuildBoard(boards, static_cast<int>(i), carParents, carManagers)));
    // Done after the loop because carParents is complete only now. Copied during it, the first
    // board would know one parent and the last one all of them.
    for (const auto& cars : carManagers) cars->LevelCarParents = carParents;
    manager.puzzleLevelManager = RefOf(levels);

    // The first board's hints stand over cars 0 to 3.
    if (!manager.LevelData.empty()) {
        const auto& first = manager.LevelData.front().Cars;
        PuzzleLevel& board = *levels.levels.front();
        // Stops at the shorter list: with three cars the fourth hint keeps its default place.
        // Hints hang under the board, not under Cars, so the centre offset is added by hand and a
        // car at z 2 gets its hint at 2 + kBoardCentreZ.
        for (size_t hint = 0; hint < board.Tutorials.size() && hint < first.size(); ++hint)
            board.Tutorials[hint]->transform().SetLocalPosition(first[hint].LocalPos + Vector3{0, 1.5f, layout::kBoardCentreZ});
    }
    BuildUI(scene);
}

// Only records the builder under its name; nothing is created until the registry runs it.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace BusEscapeScene
