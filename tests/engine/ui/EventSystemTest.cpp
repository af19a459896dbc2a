/*
 * Drives the event system with a simulated finger and checks which objects are hit and what they
 * are told. A small scene of two canvases is built afresh for each test, and for each row of the
 * click table. Raycasts are compared as lists of object names, topmost first, while handler calls
 * are written to a shared journal, so that their order across objects can be compared too. The
 * later tests add a mask and a scroll view to the same scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIText.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// Points at the events of the living UiScene. The scene sets it on construction and clears it on
// destruction, so two scenes must not overlap.
std::vector<std::string>* journal = nullptr;

// Writes each pointer event to the journal with its object's name. Note uses the journal without a
// null check, so a Recorder may receive events only while a UiScene exists.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerMoveHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerMove(PointerEventData&) override { Note("move"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }

private:
    void Note(const char* what) const { journal->push_back(std::string(what) + " " + gameObject().name); }
};

// Canvas (order 0): a full-screen Panel image, a 200 x 100 Button in the middle with a Label text.
// Overlay (order 5, inactive): a full-screen Blocker image.
struct UiScene {
    UiScene() {
        journal = &events;
        world.CreateObject("EventSystem").AddComponent<EventSystem>();
        canvas = &UIBuilder::CreateCanvas("Canvas");
        panel = &UIBuilder::CreateStretched(canvas->gameObject(), "Panel");
        panel->AddComponent<Image>();
        buttonObject = &UIBuilder::CreateElement(*panel, "Button", {200, 100});
        buttonObject->AddComponent<Image>();
        button = &buttonObject->AddComponent<Button>();
        // The listener keeps this scene's address, so a UiScene must stay where it was built and
        // not be copied or moved.
        button->onClick.AddListener([this] { ++clicks; });
        label = &UIBuilder::CreateStretched(*buttonObject, "Label");
        label->AddComponent<UIText>().SetText("Play");
        overlay = &UIBuilder::CreateCanvas("Overlay", 5);
        UIBuilder::CreateStretched(overlay->gameObject(), "Blocker").AddComponent<Image>();
        overlay->gameObject().SetActive(false);
        world.Step();
    }
    ~UiScene() { journal = nullptr; }

    std::vector<std::string> HitNames(Vector2 at) {
        std::vector<std::string> names;
        for (const RaycastResult& r : EventSystem::RaycastScreenPoint(at)) names.push_back(r.gameObject->name);
        return names;
    }

    // Declared before the world, so the screen size is set before the world is built and outlives
    // it.
    ScreenSize screen{1080, 1920};
    engine::testing::World world;
    std::vector<std::string> events;
    Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* buttonObject = nullptr;
    GameObject* label = nullptr;
    Canvas* overlay = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    const Vector2 centre{540, 960};
};

// GoogleTest builds a new fixture for each test, and with it a new scene. Protected inheritance
// still lets the test bodies use the scene's members directly.
class EventSystemTest : public ::testing::Test, protected UiScene {};

TEST_F(EventSystemTest, RaycastAllListsEveryHitTopmostFirst) {
    EXPECT_EQ(HitNames(centre), (std::vector<std::string>{"Label", "Button", "Panel"}));
    // The button covers x 440..640 and y 910..1010, so this corner point meets the panel alone.
    EXPECT_EQ(HitNames({10, 10}), (std::vector<std::string>{"Panel"}));
    overlay->gameObject().SetActive(true);
    EXPECT_EQ(HitNames(centre), (std::vector<std::string>{"Blocker", "Label", "Button", "Panel"}));
    // Below the main canvas's order 0, the blocker moves from first to last but is still listed.
    overlay->SetSortingOrder(-1);
    EXPECT_EQ(HitNames(centre), (std::vector<std::string>{"Label", "Button", "Panel", "Blocker"}));
    // Not a raycast target, or on a disabled canvas: not hit.
    label->GetComponent<UIText>()->raycastTarget = false;
    overlay->SetEnabled(false);
    EXPECT_EQ(HitNames(centre), (std::vector<std::string>{"Button", "Panel"}));
}

// A plain TEST, since each row needs a scene of its own. GoogleTest does not allow TEST and TEST_F
// in one suite, hence the suite name without "Test".
TEST(EventSystem, AClickNeedsAnActiveInteractableUnblockedButton) {
    struct Case {
        const char* what;
        std::function<void(UiScene&)> arrange;
        int clicks;
    };
    // The tap lands on the label, and the click must reach the button above it in the hierarchy. A
    // group that blocks no rays has opposite results by place: on the overlay it lets the tap
    // through to the button, on the button it takes the button itself out of reach.
    const std::vector<Case> cases = {
        {"plain tap", [](UiScene&) {}, 1},
        {"overlay on top", [](UiScene& t) { t.overlay->gameObject().SetActive(true); }, 0},
        {"overlay that lets rays through",
         [](UiScene& t) {
             t.overlay->gameObject().SetActive(true);
             t.overlay->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
         },
         1},
        {"button not interactable", [](UiScene& t) { t.button->interactable = false; }, 0},
        {"group not interactable", [](UiScene& t) { t.panel->AddComponent<CanvasGroup>().interactable = false; }, 0},
        {"group blocks no rays", [](UiScene& t) { t.buttonObject->AddComponent<CanvasGroup>().blocksRaycasts = false; }, 0},
        {"button disabled", [](UiScene& t) { t.button->SetEnabled(false); }, 0},
        {"invisible group still clicks", [](UiScene& t) { t.panel->AddComponent<CanvasGroup>().alpha = 0; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiScene scene;
        c.arrange(scene);
        scene.world.Step();
        Tap(scene.world, scene.centre);
        EXPECT_EQ(scene.clicks, c.clicks);
    }
}

TEST_F(EventSystemTest, EnterExitMoveDownUpAndClickFollowTheFinger) {
    panel->AddComponent<Recorder>();
    buttonObject->AddComponent<Recorder>();
    Tap(world, centre);
    // Enters run from parent to child and exits from child to parent. The panel also handles
    // presses, yet it hears no down, up or click, because the button inside it takes them.
    EXPECT_EQ(events, (std::vector<std::string>{"enter Panel", "enter Button", "down Button", "up Button", "click Button",
                                                "exit Button", "exit Panel"}));
    events.clear();
    // Pressed on the button, released beside it: up but no click.
    Input::PressPointer(centre);
    world.Step();
    // Off the button but still on the panel, so the panel gets a move and no exit. The later
    // release goes to the button, where the press began.
    Input::MovePointer({540, 1500});
    world.Step();
    Input::ReleasePointer();
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter Panel", "enter Button", "down Button", "exit Button", "move Panel",
                                                "up Button", "exit Panel"}));
    // The one click comes from the tap at the start of the test.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, APressSelectsTheInteractableControlAndElsewhereClearsIt) {
    EventSystem* es = EventSystem::current();
    Tap(world, centre);
    // The tap hits the label, but the selection is the button that holds it.
    EXPECT_EQ(es->currentSelectedGameObject(), buttonObject);
    Tap(world, {10, 10});
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
    // The selection is already empty here, so the last check shows that a button that is not
    // interactable does not become selected.
    button->interactable = false;
    Tap(world, centre);
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, AMaskHidesItsChildrenOutsideItFromTheFinger) {
    GameObject& window = UIBuilder::CreateElement(*panel, "Window", {100, 100}, {-300, 0});
    window.AddComponent<Image>();
    window.AddComponent<Mask>();
    GameObject& wide = UIBuilder::CreateElement(window, "Wide", {400, 50});
    wide.AddComponent<Image>();
    world.Step();
    // The window is centred at x 240 and spans 190..290, while the wide child spans 40..440. The
    // second point, x 390, is therefore on the child but cut off by the mask, and it also misses
    // the button, which starts at 440.
    EXPECT_EQ(HitNames({240, 960}), (std::vector<std::string>{"Wide", "Window", "Panel"}));
    EXPECT_EQ(HitNames({390, 960}), (std::vector<std::string>{"Panel"}));  // inside Wide, outside Window
}

// Content 300 tall in a 100-tall viewport: it can move up by 200 at most.
TEST_F(EventSystemTest, DraggingAScrollRectMovesItsContentWithinItsRange) {
    GameObject& view = UIBuilder::CreateElement(*panel, "View", {200, 100}, {0, -500});
    view.AddComponent<Image>();
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = UIBuilder::CreateElement(view, "Content", {200, 300});
    // With anchors and pivot all at the top centre, anchoredPosition.y is 0 when the content's top
    // meets the viewport's, and grows as the content moves up.
    RT(content).SetAnchorMin({0.5f, 1});
    RT(content).SetAnchorMax({0.5f, 1});
    RT(content).SetPivot({0.5f, 1});
    scroll.content = &RT(content);
    scroll.horizontal = false;
    world.Step();
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 1.0f);
    Input::PressPointer({540, 440});
    world.Step();
    // The view spans y 410..510, so the last move ends outside it and must still count. The
    // sideways 20 pixels help pass the threshold but must not shift the content, as horizontal is
    // off.
    for (float y : {450.0f, 470.0f, 520.0f}) {
        Input::MovePointer({560, y});
        world.Step();
    }
    // The drag starts at the first move, 22 pixels from the press (past the 10-pixel threshold), and
    // carries that move's 10 pixels up, then 20 and 50 more.
    EXPECT_FLOAT_EQ(RT(content).anchoredPosition().y, 80.0f);
    EXPECT_FLOAT_EQ(RT(content).anchoredPosition().x, 0.0f);
    // 80 of the 200 pixels are used, so 1 - 80 / 200 = 0.6; 1 is the top and 0 the bottom.
    EXPECT_NEAR(scroll.normalizedPosition().y, 0.6f, 1e-5f);
    // 380 pixels more would make 460. The position is checked after the release, so it is the
    // resting place that must be 200.
    Input::MovePointer({560, 900});
    world.Step();
    Input::ReleasePointer();
    world.Step();
    EXPECT_FLOAT_EQ(RT(content).anchoredPosition().y, 200.0f);
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0.0f);
}

}  // namespace
