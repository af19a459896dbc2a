// The developer panels as the main scene ships them: every CheatManager widget bound to the object of
// its name with the widget kind its row needs, every CheatPanel field bound, and the option lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/NotificationTrigger.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "flow/scenes/DeveloperPanelsContent.h"
#include "flow/scenes/MainSceneNew.h"
#include "services/ServicesFixture.h"
#include "services/cheat/ButtonElement.h"
#include "services/cheat/CheatManager.h"
#include "services/cheat/CheatPanel.h"
#include "services/cheat/CopyElement.h"
#include "services/cheat/DropdownElement.h"
#include "services/cheat/InputFieldElement.h"
#include "services/cheat/ToggleElement.h"

namespace {

using namespace Zelta::Game::Component::Cheat;

// Loads the whole main scene for each test and looks up the developer canvas among its roots. If
// no root has that name, canvas stays null, which is why each test asserts it before use.
class DeveloperPanelsContentTest : public services_test::ServicesTest {
protected:
    DeveloperPanelsContentTest() {
        MainSceneNew::Register();
        world.LoadScene(MainSceneNew::kSceneName);
        world.Step();
        engine::Scene* scene = engine::SceneManager::GetSceneByName(MainSceneNew::kSceneName);
        for (auto* root : scene->GetRootGameObjects())
            if (root->name == MainSceneNew::kDeveloperCanvasName) canvas = root;
    }
    // A second of simulated time passes before the scenes are unloaded. This destructor runs
    // before the base class's, so world is still alive here.
    ~DeveloperPanelsContentTest() override {
        world.StepSeconds(1.0);
        world.runtime().Scenes().UnloadEverything();
    }
    // Borrowed from the loaded scene, so it must not be used after the unload in the destructor.
    engine::GameObject* canvas = nullptr;
};

// The widget is on the panel's object of that name, with its button, image and caption wired.
template <class W>
void ExpectBound(const engine::Ref<W>& widget, const engine::GameObject& panel, const std::string& name) {
    // The helper serves many widgets, so the name is attached to each failure below to tell which
    // one is meant.
    SCOPED_TRACE(name);
    // A fatal assertion leaves only this helper, not the calling test, so the caller carries on
    // with its next widget.
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->gameObject().name, name);
    EXPECT_EQ(widget->gameObject().transform().parent(), &panel.transform());
    ASSERT_TRUE(widget->button);
    // The button may sit above or below the widget in the hierarchy; either nesting is accepted,
    // but a button from an unrelated row is not.
    EXPECT_TRUE(widget->gameObject().IsChildOf(widget->button->gameObject()) ||
                widget->button->gameObject().IsChildOf(widget->gameObject()));
    // The branch is discarded at compile time for ButtonElement, so that type does not need
    // buttonImage or buttonText members for the template to build.
    if constexpr (!std::is_same_v<W, ButtonElement>) {
        EXPECT_TRUE(widget->buttonImage);
        EXPECT_TRUE(widget->buttonText);
    }
}

TEST_F(DeveloperPanelsContentTest, EveryCheatManagerWidgetIsBoundToItsRow) {
    ASSERT_NE(canvas, nullptr);
    auto* manager = canvas->GetComponentInChildren<CheatManager>(true);
    ASSERT_NE(manager, nullptr);
    // The rows are expected directly under this object: ExpectBound compares each widget's parent
    // with its transform, so a row moved into a sub-container fails.
    const engine::GameObject& panel = *manager->panel;
    // Widgets are grouped by kind because a vector holds one Ref type, and because each kind has
    // its own extra part to check, here the text field. The name beside each widget must equal the
    // name of its scene object.
    for (auto [widget, name] : std::vector<std::pair<engine::Ref<InputFieldElement>, std::string>>{
             {manager->levelIndex, "levelIndex"}, {manager->crimeLevelIndex, "crimeLevelIndex"}, {manager->rankUI, "rankUI"},
             {manager->characterIndex, "characterIndex"}, {manager->dogIndex, "dogIndex"}, {manager->carIndex, "carIndex"},
             {manager->gunIndex, "gunIndex"}, {manager->diamond, "diamond"}, {manager->gold, "gold"},
             {manager->ticket, "ticket"}}) {
        ExpectBound(widget, panel, name);
        // ExpectBound may have returned early on a null widget, so it is tested again before
        // textField is read.
        EXPECT_TRUE(widget && widget->textField) << name;
    }
    for (auto [widget, name] : std::vector<std::pair<engine::Ref<ToggleElement>, std::string>>{
             {manager->enableLogger, "enableLogger"}, {manager->isAdActive, "isAdActive"},
             {manager->byPassToggle, "byPassToggle"}, {manager->canLogNotiToggle, "canLogNotiToggle"}}) {
        ExpectBound(widget, panel, name);
        EXPECT_TRUE(widget && widget->toggle) << name;
    }
    for (auto [widget, name] : std::vector<std::pair<engine::Ref<ButtonElement>, std::string>>{
             {manager->showSuccess, "showSuccess"}, {manager->showFail, "showFail"}, {manager->resetData, "resetData"},
             {manager->close, "close"}, {manager->checkNotiBtn, "checkNotiBtn"}, {manager->byPassNotiBtn, "byPassNotiBtn"}})
        ExpectBound(widget, panel, name);
    ExpectBound(manager->firebaseToken, panel, "firebaseToken");
    ExpectBound(manager->loopLevel, panel, "loopLevel");
    ExpectBound(manager->notiDropDown, panel, "notiDropDown");

    // The drop-downs list level types by index and notification triggers by value.
    std::vector<std::string> types, triggers;
    // Gives "0" to "13", so the row picked in the drop-down is the level type itself.
    for (int t = 0; t < 14; ++t) types.push_back(std::to_string(t));
    // The names are made by casting 0 to 11 to the enum, so row 5 must show the name of the
    // trigger with value 5. Reordering the options would make a row stand for another trigger.
    for (int t = 0; t < 12; ++t)
        triggers.push_back(NotificationTriggerName(static_cast<Zelta::SDK::Notification::NotificationTrigger>(t)));
    EXPECT_EQ(manager->loopLevel->options, types);
    EXPECT_EQ(manager->notiDropDown->options, triggers);
    // The element's options and those of the drop-down it drives are separate lists, so the second
    // is checked for itself.
    EXPECT_EQ(manager->loopLevel->dropdown->options.size(), 14u) << "the options are in the drop-down from the start";

    EXPECT_TRUE(manager->passwordPanel);
    ASSERT_TRUE(manager->passwordInput);
    EXPECT_EQ(manager->passwordInput->contentType, engine::InputField::ContentType::Password);
    EXPECT_TRUE(manager->ingamedebug);
    EXPECT_EQ(manager->_token, "NOT FETCHED YET!");
}

TEST_F(DeveloperPanelsContentTest, EveryCheatPanelFieldIsBoundAndTheLoopListsTheFifteenOptions) {
    ASSERT_NE(canvas, nullptr);
    auto* panel = canvas->GetComponentInChildren<CheatPanel>(true);
    ASSERT_NE(panel, nullptr);
    for (auto [field, name] : std::vector<std::pair<engine::Ref<engine::InputField>, std::string>>{
             {panel->InLevelAds, "InLevelAds"}, {panel->Section1LevelCount, "Section1LevelCount"},
             {panel->diaInput, "diaInput"}, {panel->goldInput, "goldInput"}, {panel->ticketInput, "ticketInput"},
             {panel->islandInput, "islandInput"}, {panel->levelIndexInput, "levelIndexInput"},
             {panel->crimeIndexInput, "crimeIndexInput"}, {panel->rankIndexInput, "rankIndexInput"},
             {panel->CharSkinIndexInput, "CharSkinIndexInput"}, {panel->DogSkinIndexInput, "DogSkinIndexInput"},
             {panel->CarSkinIndexInput, "CarSkinIndexInput"}}) {
        // This assertion is in the test body, so the first unbound field ends the test, unlike the
        // checks made through ExpectBound.
        ASSERT_TRUE(field) << name;
        EXPECT_EQ(field->gameObject().name, name);
    }
    EXPECT_TRUE(panel->adsOn && panel->inGameDebugToogle && panel->IsAfterEndGameAdActive && panel->panel &&
                panel->ingamedebug && panel->passwordPanel && panel->passwordInput);
    ASSERT_TRUE(panel->levelDropDown);
    std::vector<std::string> shown;
    // The drop-down stores option objects; copying out their texts lets one comparison cover
    // content, order and count. With "none" at index 0, the level names take indices 1 to 14.
    for (const auto& option : panel->levelDropDown->options) shown.push_back(option.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"none", "street_patrol_people", "pull_over", "border_check",
                                                "airport_alcohol", "street_patrol_car", "xray_body", "xray_baggage",
                                                "read_plate", "car_shoot", "car_cops", "airport_passport",
                                                "catch_immigrant", "fence_push", "field_runner"}));
}

TEST_F(DeveloperPanelsContentTest, TheInvisibleButtonsSitWhereNoCanvasCoversThem) {
    ASSERT_NE(canvas, nullptr);
    for (const char* name : {"CheatManagerButton", "CheatPanelButton"}) {
        engine::GameObject* button = canvas->Find(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_NE(button->GetComponent<engine::Button>(), nullptr);
        // Invisibility comes from the image's alpha of zero, while the button component stays on
        // the object.
        EXPECT_EQ(button->GetComponent<engine::Image>()->color.a, 0.0f) << "nobody sees it";
    }
    // A canvas drawn over it (the toasts) takes no taps, so nothing can cover the buttons.
    for (auto* other : engine::Canvas::RootCanvasesInDrawOrder()) {
        // Canvases with a lower order are drawn beneath and may take taps. One with an equal order
        // is still checked, because equal orders do not say which is on top.
        if (&other->gameObject() == canvas || other->sortingOrder() < MainSceneNew::kDeveloperCanvasOrder) continue;
        for (auto* graphic : other->gameObject().GetComponentsInChildren<engine::Graphic>(true))
            EXPECT_FALSE(graphic->raycastTarget) << other->gameObject().name << ": " << graphic->gameObject().Path();
    }
}

}  // namespace
