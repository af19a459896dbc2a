// The main page's small scene components: the rotatable police station, the league strip, the two
// scroll drivers, the skin focus panel and the layout freezer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/mainmenu/LayoutButtonItem.h"
#include "core/ui/LayoutCloser.h"
#include "flow/mainmenu/PoliceStationRotate.h"
#include "core/ui/ProgressUI.h"
#include "flow/mainmenu/RankRoadMap.h"
#include "core/ui/ScrollViewSlider.h"
#include "flow/narrator/SkinFocuser.h"
#include "persistence/DataModel.h"
#include "services/ServicesFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/ProcessReset.h"

namespace {

using engine::GameObject;
using ZeltaSDK::DataModel;

// The small components are driven through engine::testing::World: a test builds just the objects
// its component touches, steps frames or seconds, and checks the positions, colours and active
// flags left behind. Where start-up matters, the component is added to an inactive object, its
// fields are filled, and only then is the object activated, so the component never starts with
// half its references missing. RankRoadMapTest shares one strip of four ranks between two tests;
// the other tests build their own world. Yaw gives the swipe test a signed angle.
float Yaw(const GameObject& go) {
    float yaw = go.transform().eulerAngles().y;
    // Folds the upper half of the circle to negative values: 350 reads as -10, so a small turn
    // either way of zero compares as close to zero.
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

TEST(PoliceStationRotate, ASwipeOffTheUITurnsTheModelFortyPercentOfTheWayEachFrame) {
    engine::testing::World world;
    auto& station = world.CreateObject("PoliceStation");
    station.AddComponent<PoliceStationRotate>();
    world.Step();

    engine::Input::PressPointer({600, 900});
    world.Step();
    // The press alone only sets the point the drag is measured from; it must not turn the model.
    EXPECT_NEAR(Yaw(station), 0.0f, 1e-3f);
    // 250 px to the left of the start is 250 x 40 / 500 = 20 degrees.
    engine::Input::MovePointer({350, 900});
    world.Step();
    // One frame covers 0.4 of the 20 degrees still to go, hence 8. Each further frame leaves 0.6
    // of the rest, so after thirty more the gap is far below the 0.05 tolerance.
    EXPECT_NEAR(Yaw(station), 8.0f, 0.2f);
    world.Step(30);
    EXPECT_NEAR(Yaw(station), 20.0f, 0.05f);
    engine::Input::ReleasePointer();
    world.Step();
    engine::Input::MovePointer({100, 900});
    world.Step(5);
    // The pointer now lies 500 px from the old start, which would ask for 40 degrees if the drag
    // had outlived the release.
    EXPECT_NEAR(Yaw(station), 20.0f, 0.05f);

    // A press on a UI button selects it and starts no drag.
    world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    // Stretched over the whole canvas so that the press at (600, 900) lands on it.
    GameObject& button = engine::UIBuilder::CreateStretched(engine::UIBuilder::CreateCanvas("Canvas").gameObject(), "Button");
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>();
    engine::Input::PressPointer({600, 900});
    world.Step();
    engine::Input::MovePointer({100, 900});
    world.Step(5);
    engine::Input::ReleasePointer();
    world.Step();
    EXPECT_NEAR(Yaw(station), 20.0f, 0.05f);
}

class RankRoadMapTest : public services_test::ServicesTest {
protected:
    RankRoadMapTest() {
        // The preferences are opened on this world's own directory before any saved value is
        // dropped or written.
        engine::PlayerPrefs::Open(world.dataDir());
        zelta::testsupport::ForgetSavedState();
        // Set while the strip does not yet exist: no test calls the component to light the ranks,
        // so the activation at the end of this constructor has to pick up index 2.
        DataModel::WhichLig().SetValue(2);
        strip = &world.CreateObject("RankRoad");
        strip->SetActive(false);
        road = strip->AddComponent<RankRoadMap>();
        for (int i = 0; i < 4; ++i) {
            GameObject& rank = strip->CreateChild("Rank" + std::to_string(i));
            auto& image = rank.AddComponent<engine::Image>();
            // A grey that differs from the lit value of 1.0, so a rank the strip leaves alone can
            // be told from one it lights.
            image.color = engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
            road->ranks.push_back(image);
            road->shines.push_back(rank.CreateChild("Shine"));
            road->rankNames.push_back(rank.CreateChild("Name"));
        }
        strip->SetActive(true);
    }
    // Reads each name's own flag, so the result does not depend on whether the strip above it is
    // active.
    std::vector<bool> Names() const {
        std::vector<bool> shown;
        for (const auto& name : road->rankNames) shown.push_back(name->activeSelf());
        return shown;
    }

    GameObject* strip = nullptr;
    engine::Ref<RankRoadMap> road;
};

TEST_F(RankRoadMapTest, TheReachedLeaguesAreLitWithTheShineOnTheCurrentOne) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // With league index 2, ranks 0 to 2 turn full white and rank 3 keeps its 0.3.
        EXPECT_EQ(road->ranks[i]->color.r, i <= 2 ? 1.0f : 0.3f);
        EXPECT_EQ(road->shines[i]->activeSelf(), i == 2);
    }
    EXPECT_EQ(Names(), (std::vector<bool>{false, false, false, false}));
    // -1 stands for no open name.
    EXPECT_EQ(road->lastOpenedName, -1);
}

TEST_F(RankRoadMapTest, ATapShowsOneNameTheSameTapHidesItAndAShowForgetsIt) {
    road->ShowNameButtonEVENT(1);
    EXPECT_EQ(Names(), (std::vector<bool>{false, true, false, false}));
    // Opening name 3 also closes name 1: at most one name is shown at a time.
    road->ShowNameButtonEVENT(3);
    EXPECT_EQ(Names(), (std::vector<bool>{false, false, false, true}));
    road->ShowNameButtonEVENT(3);
    EXPECT_EQ(Names(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(road->lastOpenedName, -1);
    road->ShowNameButtonEVENT(3);
    EXPECT_EQ(Names(), (std::vector<bool>{false, false, false, true}));
    // Shown again, the strip starts with every name hidden; the next tap shows the name.
    strip->SetActive(false);
    strip->SetActive(true);
    EXPECT_EQ(Names(), (std::vector<bool>{false, false, false, false}));
    // Hiding the names is not enough on a new show. Had lastOpenedName stayed 3, this tap would
    // count as a second tap and hide the name instead of showing it.
    road->ShowNameButtonEVENT(3);
    EXPECT_EQ(Names(), (std::vector<bool>{false, false, false, true}));
    // Past the four ranks (0 to 3): the tap is ignored and the open name stays open.
    road->ShowNameButtonEVENT(7);
    EXPECT_EQ(Names(), (std::vector<bool>{false, false, false, true}));
}

TEST(ProgressUI, TheRateOfAShowIsMappedOntoTheContentsRange) {
    engine::testing::World world;
    GameObject& canvas = engine::UIBuilder::CreateCanvas("Canvas").gameObject();
    GameObject& content = engine::UIBuilder::CreateElement(canvas, "Content", {400, 100}, {0, 40});
    auto& progress = canvas.AddComponent<ProgressUI>();
    progress.contentRect = engine::UIBuilder::Rect(content);
    progress.scrollRateByShow = {0.0f, 0.25f, 1.0f};
    progress.minValue = -100.0f;
    progress.maxValue = 300.0f;
    // The position is minValue + rate x (maxValue - minValue): rate 0.25 gives -100 + 0.25 x 400 =
    // 0, and rate 1 gives 300. Index 5 has no rate; it ends at -100, where index 0 had left the
    // content, and is logged.
    for (const auto& [index, x] : std::vector<std::pair<int, float>>{{1, 0.0f}, {2, 300.0f}, {0, -100.0f}, {5, -100.0f}}) {
        progress.SetScrollRate(index);
        EXPECT_FLOAT_EQ(progress.contentRect->anchoredPosition().x, x) << index;
        // Only x is driven; y keeps the 40 the content was created with.
        EXPECT_FLOAT_EQ(progress.contentRect->anchoredPosition().y, 40.0f);
    }
    EXPECT_TRUE(world.logs().Contains("no scroll rate 5"));
    progress.rate = 0.5f;
    // Applies the rate field as it stands, without an index: -100 + 0.5 x 400 = 100.
    progress.OnValidate();
    EXPECT_FLOAT_EQ(progress.contentRect->anchoredPosition().x, 100.0f);
}

TEST(ScrollViewSlider, TheContentFollowsTheSlideHeightAtEveryPhysicsStep) {
    engine::testing::World world;
    GameObject& canvas = engine::UIBuilder::CreateCanvas("Canvas").gameObject();
    GameObject& content = engine::UIBuilder::CreateElement(canvas, "Content", {400, 1000}, {10, 0});
    GameObject& grid = world.CreateObject("Grid");
    for (int i = 0; i < 3; ++i) grid.CreateChild("Cell" + std::to_string(i));
    GameObject& slide = world.CreateObject("Slide");
    GameObject& driver = world.CreateObject("Driver");
    driver.SetActive(false);
    auto& slider = driver.AddComponent<ScrollViewSlider>();
    slider.grid = grid.transform();
    slider.content = engine::UIBuilder::Rect(content);
    slider.slideValue = slide.transform();
    slider.maxScrollValue = 800.0f;
    slider.SetRate(0.5f);
    driver.SetActive(true);
    EXPECT_EQ(slider.objectCount, 3);
    // 0.5 x 800, already in place before the world has made a single step.
    EXPECT_FLOAT_EQ(slider.content->anchoredPosition().y, 400.0f);
    // The local height of the slide object is the rate itself, so 0.25 must give 0.25 x 800 = 200
    // after the next physics step.
    slide.transform().SetLocalPosition({0.0f, 0.25f, 0.0f});
    world.StepSeconds(0.05);
    EXPECT_FLOAT_EQ(slider.rate, 0.25f);
    EXPECT_FLOAT_EQ(slider.content->anchoredPosition().y, 200.0f);
    EXPECT_FLOAT_EQ(slider.content->anchoredPosition().x, 10.0f);
}

TEST(SkinFocuser, GoClosesThePanelAndSelectsTheHomeTab) {
    engine::testing::World world;
    GameObject& bar = world.CreateObject("Tabs");
    auto& tabs = bar.AddComponent<HomeLayoutManager>();
    // A bare bar of five tabs: selecting needs buttons to select.
    for (int i = 0; i < 5; ++i) {
        GameObject& button = world.CreateObject("TabButton" + std::to_string(i));
        button.transform().SetParent(&bar.transform());
        // The button list and bottomItems grow together, so one tab index is valid in both.
        tabs._layoutButtonItems.push_back(button.AddComponent<LayoutButtonItem>());
        tabs.bottomItems.emplace_back();
    }
    // Starts away from the home tab, index 2, so the final check proves a real change.
    tabs.SetSelectedButtonIndex(1);
    GameObject& panel = world.CreateObject("SkinFocus");
    auto& focuser = world.CreateObject("Focuser").AddComponent<SkinFocuser>();
    focuser.panel = panel;
    EXPECT_EQ(SkinFocuser::instance.Get(), &focuser);
    // The focuser was given only its panel; it has to find the tab bar without a reference from
    // here.
    focuser.OnGoButtonClick();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(tabs.SelectedButtonIndex(), 2);
}

TEST(LayoutCloser, FreezesItsLayoutsAFrameAndCloseDurationAfterItIsEnabledAndNeverAgain) {
    engine::testing::World world;
    GameObject& canvas = engine::UIBuilder::CreateCanvas("Canvas").gameObject();
    GameObject& list = engine::UIBuilder::CreateElement(canvas, "List", {400, 800});
    auto& group = list.AddComponent<engine::VerticalLayoutGroup>();
    auto& fitter = list.AddComponent<engine::ContentSizeFitter>();
    GameObject& holder = world.CreateObject("Closer");
    holder.SetActive(false);
    auto& closer = holder.AddComponent<LayoutCloser>();
    closer.layouts->verticalLayouts.push_back(group);
    closer.layouts->contentSizeFitters.push_back(fitter);
    holder.SetActive(true);

    world.StepSeconds(0.6);
    // Hidden and shown again before it closed: the wait starts over.
    holder.SetActive(false);
    holder.SetActive(true);
    // 1.5 s have passed since the first activation but only 0.9 s since the second. A first wait
    // that was still running would have closed the layouts by now.
    world.StepSeconds(0.9);
    EXPECT_TRUE(group.enabled());
    EXPECT_FALSE(closer.IsClosed());
    world.StepSeconds(0.2);
    EXPECT_FALSE(group.enabled());
    EXPECT_FALSE(fitter.enabled());
    EXPECT_TRUE(closer.IsClosed());

    // Turned on by hand after the closing: if another activation started a new wait, the group
    // would be off again after two seconds.
    group.SetEnabled(true);
    holder.SetActive(false);
    holder.SetActive(true);
    world.StepSeconds(2.0);
    EXPECT_TRUE(group.enabled());
}

}  // namespace
