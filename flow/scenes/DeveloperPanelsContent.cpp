/*
 * Builds two separate developer screens in code on one canvas, each a root holding a full-size
 * panel of captioned rows, with a log console and a password panel beside it. The first wraps its
 * rows in cheat widget components and hands these to CheatManager, attaching no listeners to them
 * here. The second binds plain fields, toggles and buttons straight to CheatPanel handlers.
 * Listeners that reach a screen's component or panel hold an engine::Ref and do nothing once it is
 * gone. BuildDeveloperPanels must build both screens before it looks up their components for the
 * corner buttons.
 */
#include "flow/scenes/DeveloperPanelsContent.h"

#include <functional>
#include <type_traits>
#include <string>
#include <vector>

#include "core/events/NotificationTrigger.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "core/scenekit/SceneWidgets.h"
#include "services/cheat/ButtonElement.h"
#include "services/cheat/CheatManager.h"
#include "services/cheat/CheatPanel.h"
#include "services/cheat/CopyElement.h"
#include "services/cheat/DropdownElement.h"
#include "services/cheat/InGameDebugConsole.h"
#include "services/cheat/InputFieldElement.h"
#include "services/cheat/ToggleElement.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using namespace Zelta::Game::Component::Cheat;
using Widgets::AddButton;
using Widgets::AddText;
using Widgets::LabelOf;

// Step from one row down to the next. Rows are 6 units shorter (60) and most controls in them 10
// shorter (56), which keeps neighbours apart.
constexpr float kRowHeight = 66.0f;
// Height of the first row; the others count down from here.
constexpr float kTop = 860.0f;

// Rows of a panel, top down.
struct Rows {
    GameObject& panel;
    // Index of the next free row. Row advances it, so the order of calls is the order on screen.
    int next = 0;
    engine::Vector2 At(float x) const { return {x, kTop - kRowHeight * static_cast<float>(next)}; }
    // The position is taken before the counter moves: the first row lands at y 860, the second at
    // 794, the third at 728. The panels below use 23 and 25 rows and so end at -592 and -724; a
    // row inserted in the middle pushes all later ones down by 66.
    GameObject& Row(const std::string& name, const std::string& caption) {
        GameObject& row = UIBuilder::CreateElement(panel, name, {1040, kRowHeight - 6}, At(0));
        ++next;
        AddText(row, "Caption", {360, kRowHeight - 6}, {-330, 0}).SetText(caption);
        return row;
    }
};

// A tappable picture nobody sees.
engine::Button& AddInvisibleButton(GameObject& parent, const std::string& name, engine::Vector2 at) {
    GameObject& go = UIBuilder::CreateElement(parent, name, {110, 110}, at);
    // The fully transparent image stays because it is the surface that takes the tap; without it
    // the button has no graphic to hit.
    go.AddComponent<engine::Image>().color = engine::Color::clear;
    return go.AddComponent<engine::Button>();
}

// Fields take whole numbers unless the caller asks otherwise, as the token and password fields do.
engine::InputField& AddInputField(GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at,
                                  engine::InputField::ContentType type = engine::InputField::ContentType::IntegerNumber) {
    GameObject& go = UIBuilder::CreateElement(parent, name, size, at);
    go.AddComponent<engine::Image>().sprite = "input_field";
    auto& field = go.AddComponent<engine::InputField>();
    field.contentType = type;
    auto& shown = UIBuilder::CreateStretched(go, "Text").AddComponent<engine::UIText>();
    // The text is stretched over the whole field, so it must let taps through to the field
    // beneath.
    shown.raycastTarget = false;
    field.textComponent = shown;
    return field;
}

engine::Toggle& AddToggle(GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at) {
    GameObject& go = UIBuilder::CreateElement(parent, name, size, at);
    go.AddComponent<engine::Image>().sprite = "toggle_back";
    auto& toggle = go.AddComponent<engine::Toggle>();
    auto& mark = UIBuilder::CreateStretched(go, "Checkmark").AddComponent<engine::Image>();
    mark.sprite = "toggle_check";
    mark.raycastTarget = false;
    // Only the mark is the toggle's graphic, so switching off hides the mark and leaves the back
    // picture in place.
    toggle.graphic = mark;
    return toggle;
}

// Sets up the closed look and its caption only. Choices are not filled in here; AddDropdownWidget
// keeps its list on the DropdownElement instead.
engine::Dropdown& AddDropdown(GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at) {
    GameObject& go = UIBuilder::CreateElement(parent, name, size, at);
    go.AddComponent<engine::Image>().sprite = "dropdown";
    auto& dropdown = go.AddComponent<engine::Dropdown>();
    auto& caption = UIBuilder::CreateStretched(go, "Caption").AddComponent<engine::UIText>();
    caption.raycastTarget = false;
    dropdown.captionText = caption;
    return dropdown;
}

// The widget's apply button with its image and caption.
template <class W>
W& Widget(GameObject& row) {
    // Every widget row shares this layout: the button, 200 wide at x 400, covers 300 to 500 inside
    // the row's half width of 520. The caption ends at -150 and a 340 wide control at x 60 covers
    // -110 to 230, so a wider control has little room on either side.
    engine::Button& button = AddButton(row, "Button", {200, kRowHeight - 10}, {400, 0});
    auto& widget = row.AddComponent<W>();
    widget.button = button;
    // ButtonElement is left out at compile time, so it needs no buttonImage or buttonText member.
    // The other widget types must have both.
    if constexpr (!std::is_same_v<W, ButtonElement>) {
        widget.buttonImage = button.gameObject().template GetComponent<engine::Image>();
        widget.buttonText = LabelOf(button);
    }
    return widget;
}

// Widget adds the component and its button first; the input is then created in the same row and
// attached, so the element returned is complete.
InputFieldElement& AddInputWidget(Rows& rows, const std::string& name, const std::string& caption) {
    GameObject& row = rows.Row(name, caption);
    auto& widget = Widget<InputFieldElement>(row);
    widget.textField = AddInputField(row, "Input", {340, kRowHeight - 10}, {60, 0});
    return widget;
}

ToggleElement& AddToggleWidget(Rows& rows, const std::string& name, const std::string& caption) {
    GameObject& row = rows.Row(name, caption);
    auto& widget = Widget<ToggleElement>(row);
    // The toggle stands at the same x as the inputs of other rows, which keeps the controls in one
    // column.
    widget.toggle = AddToggle(row, "Toggle", {80, kRowHeight - 10}, {60, 0});
    return widget;
}

DropdownElement& AddDropdownWidget(Rows& rows, const std::string& name, const std::string& caption,
                                   std::vector<std::string> options) {
    GameObject& row = rows.Row(name, caption);
    auto& widget = Widget<DropdownElement>(row);
    widget.dropdown = AddDropdown(row, "Dropdown", {340, kRowHeight - 10}, {60, 0});
    // The list is taken by value and moved on, so callers can pass a temporary without a second
    // copy.
    widget.options = std::move(options);
    return widget;
}

ButtonElement& AddButtonWidget(Rows& rows, const std::string& name, const std::string& caption) {
    GameObject& row = rows.Row(name, caption);
    auto& widget = Widget<ButtonElement>(row);
    // Widget leaves the label alone for this type, so it is set here. The same caption then shows
    // twice, at the left of the row and on the button.
    LabelOf(*widget.button).SetText(caption);
    return widget;
}

// The password panel: a secret field and its submit button.
GameObject& AddPasswordPanel(GameObject& parent, engine::Ref<engine::InputField>& input, std::function<void()> submit) {
    GameObject& panel = UIBuilder::CreateStretched(parent, "PasswordPanel");
    panel.AddComponent<engine::Image>().sprite = "cheat_panel_bg";
    AddText(panel, "Title", {600, 80}, {0, 200}).SetText("Developer password");
    // Written through the reference parameter, so the owning component already holds the field
    // when the submit action can first run.
    input = AddInputField(panel, "PasswordInput", {600, 90}, {0, 80}, engine::InputField::ContentType::Password);
    engine::Button& ok = AddButton(panel, "SubmitButton", {300, 90}, {0, -60});
    LabelOf(ok).SetText("OK");
    ok.onClick.AddPersistentListener(std::move(submit));
    // Starts hidden. The caller keeps the returned object to show it later.
    panel.SetActive(false);
    return panel;
}

// The log console: its text shows the last log lines while it is open. It stays over the game when
// the panel closes and lets taps through.
GameObject& AddConsole(GameObject& parent, GameObject& keeper) {
    GameObject& console = UIBuilder::CreateElement(parent, "InGameDebug", {1040, 560}, {0, -640});
    auto& background = console.AddComponent<engine::Image>();
    background.sprite = "console_bg";
    background.raycastTarget = false;
    auto& lines = AddText(console, "Lines", {1000, 520}, {0, 0});
    // The component goes on the keeper, not on the console object, so hiding the console does not
    // deactivate the object that carries the component.
    keeper.AddComponent<InGameDebugConsole>().output = lines;
    console.SetActive(false);
    return console;
}

std::vector<std::string> LevelTypeOptions() {
    std::vector<std::string> options;
    // Fourteen choices, "0" to "13", where the position in the list equals the type number. Keep
    // them in step if the list is ever reordered or given a heading.
    for (int type = 0; type < 14; ++type) options.push_back(std::to_string(type));
    return options;
}

std::vector<std::string> TriggerOptions() {
    using Zelta::SDK::Notification::NotificationTrigger;
    std::vector<std::string> options;
    // The last trigger is included by the <= test. List positions match enum values only while the
    // enum runs from 0 without gaps, and a trigger added after BoostExpExpiresIn10Min is not
    // listed until this bound changes.
    for (int t = 0; t <= static_cast<int>(NotificationTrigger::BoostExpExpiresIn10Min); ++t)
        options.push_back(NotificationTriggerName(static_cast<NotificationTrigger>(t)));
    return options;
}

// The rows are built first and the CheatManager is added afterwards, taking a reference to each
// finished widget. A new cheat therefore needs both a row here and an assignment below; the order
// of the rows alone sets the layout.
void BuildCheatManager(GameObject& canvas) {
    GameObject& root = UIBuilder::CreateStretched(canvas, "CheatManager");
    // Widgets attach their listeners when the panel is filled, so the manager is made first.
    GameObject& panel = UIBuilder::CreateStretched(root, "Panel");
    panel.AddComponent<engine::Image>().sprite = "cheat_panel_bg";
    Rows rows{panel};
    auto& levelIndex = AddInputWidget(rows, "levelIndex", "Level");
    auto& crimeLevelIndex = AddInputWidget(rows, "crimeLevelIndex", "Crime level");
    auto& loopLevel = AddDropdownWidget(rows, "loopLevel", "Loop level type", LevelTypeOptions());
    auto& rankUI = AddInputWidget(rows, "rankUI", "Rank");
    auto& characterIndex = AddInputWidget(rows, "characterIndex", "Character");
    auto& dogIndex = AddInputWidget(rows, "dogIndex", "Dog");
    auto& carIndex = AddInputWidget(rows, "carIndex", "Car");
    auto& gunIndex = AddInputWidget(rows, "gunIndex", "Gun");
    auto& diamond = AddInputWidget(rows, "diamond", "Diamonds");
    auto& gold = AddInputWidget(rows, "gold", "Gold");
    auto& ticket = AddInputWidget(rows, "ticket", "Skip tickets");
    GameObject& tokenRow = rows.Row("firebaseToken", "Installation token");
    // Built by hand because no helper makes a CopyElement row. Its field accepts ordinary text,
    // since the whole-number default does not suit a token.
    auto& firebaseToken = Widget<CopyElement>(tokenRow);
    firebaseToken.textField = AddInputField(tokenRow, "Input", {340, kRowHeight - 10}, {60, 0},
                                            engine::InputField::ContentType::Standard);
    auto& enableLogger = AddToggleWidget(rows, "enableLogger", "Log console");
    auto& isAdActive = AddToggleWidget(rows, "isAdActive", "Ads active");
    auto& byPassToggle = AddToggleWidget(rows, "byPassToggle", "Bypass notifications");
    auto& canLogNotiToggle = AddToggleWidget(rows, "canLogNotiToggle", "Log notifications");
    auto& notiDropDown = AddDropdownWidget(rows, "notiDropDown", "Notification trigger", TriggerOptions());
    auto& checkNotiBtn = AddButtonWidget(rows, "checkNotiBtn", "Check notification");
    auto& byPassNotiBtn = AddButtonWidget(rows, "byPassNotiBtn", "Bypass notification");
    auto& showSuccess = AddButtonWidget(rows, "showSuccess", "Success");
    auto& showFail = AddButtonWidget(rows, "showFail", "Fail");
    auto& resetData = AddButtonWidget(rows, "resetData", "Reset data");
    auto& close = AddButtonWidget(rows, "close", "Close");

    auto& manager = root.AddComponent<CheatManager>();
    manager.panel = panel;
    manager.levelIndex = levelIndex;
    manager.crimeLevelIndex = crimeLevelIndex;
    manager.loopLevel = loopLevel;
    manager.rankUI = rankUI;
    manager.characterIndex = characterIndex;
    manager.dogIndex = dogIndex;
    manager.carIndex = carIndex;
    manager.gunIndex = gunIndex;
    manager.diamond = diamond;
    manager.gold = gold;
    manager.ticket = ticket;
    manager.firebaseToken = firebaseToken;
    manager.enableLogger = enableLogger;
    manager.isAdActive = isAdActive;
    manager.byPassToggle = byPassToggle;
    manager.canLogNotiToggle = canLogNotiToggle;
    manager.notiDropDown = notiDropDown;
    manager.checkNotiBtn = checkNotiBtn;
    manager.byPassNotiBtn = byPassNotiBtn;
    manager.showSuccess = showSuccess;
    manager.showFail = showFail;
    manager.resetData = resetData;
    manager.close = close;
    // The console hangs under the root, not under Panel, so hiding Panel leaves it on screen. The
    // root is also its keeper.
    manager.ingamedebug = AddConsole(root, root);
    engine::Ref<CheatManager> ref(manager);
    // The call does two jobs: it fills manager.passwordInput through the reference and returns the
    // panel object. The listener holds a checked reference, so a tap after the manager is
    // destroyed does nothing.
    manager.passwordPanel = AddPasswordPanel(root, manager.passwordInput, [ref] {
        if (ref) ref->OnSubmitPasswordButtonClicked();
    });
}

// A CheatPanel text field whose end of edit runs `handler`.
engine::InputField& AddPanelInput(Rows& rows, const std::string& name, const std::string& caption,
                                  engine::Ref<CheatPanel> panel, void (CheatPanel::*handler)()) {
    // The row takes the name with "Row" added, which leaves the plain name to the control itself:
    // "goldInput" sits inside "goldInputRow".
    GameObject& row = rows.Row(name + "Row", caption);
    auto& field = AddInputField(row, name, {340, kRowHeight - 10}, {60, 0});
    // The typed text is dropped because the handlers take no arguments; a handler has only the
    // panel's own state to work from. That is why callers store the returned field on the panel.
    field.onEndEdit.AddPersistentListener([panel, handler](std::string) {
        if (panel) (panel.Get()->*handler)();
    });
    return field;
}

engine::Toggle& AddPanelToggle(Rows& rows, const std::string& name, const std::string& caption,
                               engine::Ref<CheatPanel> panel, void (CheatPanel::*handler)()) {
    GameObject& row = rows.Row(name + "Row", caption);
    auto& toggle = AddToggle(row, name, {80, kRowHeight - 10}, {60, 0});
    // The new on/off value is dropped in the same way as the typed text of an input.
    toggle.onValueChanged.AddPersistentListener([panel, handler](bool) {
        if (panel) (panel.Get()->*handler)();
    });
    return toggle;
}

// Takes any action, not just a CheatPanel handler, so that Close can act on the panel object
// directly. Guarding against destroyed objects is left to the action passed in.
engine::Button& AddPanelButton(Rows& rows, const std::string& name, const std::string& caption, std::function<void()> action) {
    GameObject& row = rows.Row(name + "Row", caption);
    engine::Button& button = AddButton(row, name, {340, kRowHeight - 10}, {60, 0});
    LabelOf(button).SetText(caption);
    button.onClick.AddPersistentListener(std::move(action));
    return button;
}

// Unlike the CheatManager screen, the component has to exist before the rows, because each row's
// listener captures a reference to it. Filling its fields afterwards is fine, as listeners run
// only on later input.
void BuildCheatPanel(GameObject& canvas) {
    GameObject& root = UIBuilder::CreateStretched(canvas, "CheatPanel");
    GameObject& panelObject = UIBuilder::CreateStretched(root, "Panel");
    panelObject.AddComponent<engine::Image>().sprite = "cheat_panel_bg";
    // Handlers are bound by reference; the component's fields are wired below.
    auto& panel = root.AddComponent<CheatPanel>();
    engine::Ref<CheatPanel> ref(panel);
    // Turns a member handler into a plain action that checks the panel first. The inner lambda
    // copies the reference, so it stays valid after this function returns.
    auto call = [ref](void (CheatPanel::*handler)()) {
        return [ref, handler] {
            if (ref) (ref.Get()->*handler)();
        };
    };
    Rows rows{panelObject};
    GameObject& adsRow = rows.Row("adsOnRow", "Ads");
    // This row holds a text, not a control; the panel keeps it so it can write to it.
    panel.adsOn = AddText(adsRow, "adsOn", {340, kRowHeight - 10}, {60, 0});
    panel.inGameDebugToogle = AddPanelToggle(rows, "inGameDebugToogle", "Log console", ref, &CheatPanel::OnOpenConsoleChanged);
    AddPanelToggle(rows, "adsToogle", "Ads on/off", ref, &CheatPanel::OnAdToogleChanged);
    panel.IsAfterEndGameAdActive = AddPanelToggle(rows, "IsAfterEndGameAdActive", "Ad after end game", ref,
                                                  &CheatPanel::OnIsAfterEndGameAdActiveToogleChanged);
    panel.InLevelAds = AddPanelInput(rows, "InLevelAds", "In-level ads", ref, &CheatPanel::OnInLevelAdsCountChanged);
    panel.Section1LevelCount =
        AddPanelInput(rows, "Section1LevelCount", "Section 1 levels", ref, &CheatPanel::OnSection1LevelCountChanged);
    panel.diaInput = AddPanelInput(rows, "diaInput", "Diamonds", ref, &CheatPanel::OnDiamondCountChanged);
    panel.goldInput = AddPanelInput(rows, "goldInput", "Gold", ref, &CheatPanel::OnGoldCountChanged);
    panel.ticketInput = AddPanelInput(rows, "ticketInput", "Skip tickets", ref, &CheatPanel::OnTicketCountChanged);
    {
        GameObject& row = rows.Row("islandInputRow", "Island");
        // Created directly, without AddPanelInput, so ending an edit here runs no handler; the
        // panel just holds the field.
        panel.islandInput = AddInputField(row, "islandInput", {340, kRowHeight - 10}, {60, 0});
    }
    panel.levelIndexInput = AddPanelInput(rows, "levelIndexInput", "Level", ref, &CheatPanel::OnLevelIndexChanged);
    panel.crimeIndexInput = AddPanelInput(rows, "crimeIndexInput", "Crime level", ref, &CheatPanel::OnCrimeIndexChanged);
    panel.rankIndexInput = AddPanelInput(rows, "rankIndexInput", "Rank", ref, &CheatPanel::OnRankIndexChanged);
    panel.CharSkinIndexInput = AddPanelInput(rows, "CharSkinIndexInput", "Character", ref, &CheatPanel::OnCharSkinIndexChanged);
    panel.DogSkinIndexInput = AddPanelInput(rows, "DogSkinIndexInput", "Dog", ref, &CheatPanel::OnDogSkinChanged);
    panel.CarSkinIndexInput = AddPanelInput(rows, "CarSkinIndexInput", "Car", ref, &CheatPanel::OnCarSkinIndexChanged);
    {
        GameObject& row = rows.Row("levelDropDownRow", "Loop level");
        auto& dropdown = AddDropdown(row, "levelDropDown", {340, kRowHeight - 10}, {60, 0});
        // The chosen position is not passed on. LevelLoop takes no arguments, so the dropdown is
        // also stored on the panel.
        dropdown.onValueChanged.AddPersistentListener([ref](int) {
            if (ref) ref->LevelLoop();
        });
        panel.levelDropDown = dropdown;
    }
    AddPanelButton(rows, "PlayButton", "Play", call(&CheatPanel::PlayButtonPressed));
    AddPanelButton(rows, "GoMainMenuSuccess", "Success", call(&CheatPanel::GoMainMenuSuccess));
    AddPanelButton(rows, "GoMainMenuFail", "Fail", call(&CheatPanel::GoMainMenuFail));
    AddPanelButton(rows, "ClearPlayerPrefs", "Reset data", call(&CheatPanel::ClearPlayerPrefs));
    AddPanelButton(rows, "OpenMaxDebugger", "Mediation debugger", call(&CheatPanel::OpenMaxDebugger));
    AddPanelButton(rows, "CoinBoost", "Coin boost", call(&CheatPanel::OnCoinBoostCheatClick));
    AddPanelButton(rows, "ExpBoost", "XP boost", call(&CheatPanel::OnExpBoostCheatClick));
    // Close hides the Panel object alone. The root with its CheatPanel component stays active, and
    // so does the console if it is open.
    engine::Ref<GameObject> panelRef(panelObject);
    AddPanelButton(rows, "Close", "Close", [panelRef] {
        if (panelRef) panelRef->SetActive(false);
    });
    panel.panel = panelObject;
    panel.ingamedebug = AddConsole(root, root);
    panel.passwordPanel = AddPasswordPanel(root, panel.passwordInput, call(&CheatPanel::OnSubmitPasswordButtonClicked));
}

// Where the panels' toasts ("Password Wrong", "Token Copied", ...) show while the scene has no
// toast manager of its own.
void BuildToast(GameObject& canvas) {
    GameObject& toast = UIBuilder::CreateElement(canvas, "DeveloperToast", {900, 90}, {0, 700});
    toast.AddComponent<engine::Image>().sprite = "toast_bg";
    // The toast lies over the panels' area, so its background must not swallow taps.
    toast.GetComponent<engine::Image>()->raycastTarget = false;
    AddText(toast, "Text", {880, 80}, {0, 0});
    // Hidden until something shows a message.
    toast.SetActive(false);
}

}  // namespace

// Order matters: the component lookups come after both builders, and the corner buttons after the
// lookups, since their listeners capture the results.
void BuildDeveloperPanels(engine::Scene& scene) {
    engine::Canvas& canvas = UIBuilder::CreateCanvas(kDeveloperCanvasName, kDeveloperCanvasOrder, &scene);
    GameObject& root = canvas.gameObject();
    BuildCheatManager(root);
    BuildCheatPanel(root);
    // Passing true makes the search include inactive objects, so the lookup works even if a
    // screen's root is switched off.
    engine::Ref<CheatManager> manager(root.GetComponentInChildren<CheatManager>(true));
    engine::Ref<CheatPanel> panel(root.GetComponentInChildren<CheatPanel>(true));
    // Top corners, where no game control sits.
    AddInvisibleButton(root, "CheatManagerButton", {-480, 900}).onClick.AddPersistentListener([manager] {
        if (manager) manager->OpenCheatPanel();
    });
    AddInvisibleButton(root, "CheatPanelButton", {480, 900}).onClick.AddPersistentListener([panel] {
        if (panel) panel->OpenCheatPanel();
    });
    BuildToast(root);
}

}  // namespace MainSceneNew
