/*
 * Builds the settings panel under a parent object: two switches, a language drop-down, a column of
 * buttons and a version text, with a SettingManager on the panel that receives the clicks. The
 * small helpers each make one row or button; BuildSettingsScreen places them, adds the listeners
 * that call the manager, and hands it references to the parts it keeps. The language selector is
 * the exception: its events go to its own component, not to the manager. The panel is made
 * inactive before its parts are added and is still inactive when the manager is returned.
 */
#include "flow/scenes/SettingsScreen.h"

#include "core/scenekit/SceneWidgets.h"

#include <string>
#include <vector>

#include "core/localization/LanguageDropdown.h"
#include "core/localization/LocalizedText.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/ContentPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/CheckboxButtonItem.h"
#include "flow/mainmenu/SettingManager.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Widgets::AddAnimator;
using Widgets::AddText;
using Widgets::LabelOf;
using Widgets::ShowTextId;

// Text ids of the screen's fixed captions.
constexpr int32_t kTitle = 2300;
constexpr int32_t kSound = 2301;
constexpr int32_t kVibration = 2302;
constexpr int32_t kSupport = 2303;
constexpr int32_t kPrivacy = 2304;
constexpr int32_t kTerms = 2305;
constexpr int32_t kRemoveAdPreferences = 2306;
constexpr int32_t kLanguage = 2550;

// Each language in its own name, in language-index order (the selector's position is the index).
const std::vector<std::string>& LanguageNames() {
    // Built on the first call and shared by reference afterwards. A new language belongs at the
    // end: "Türkçe" is index 1, and a name inserted before it would make 1 stand for another
    // language.
    static const std::vector<std::string> names = {
        "English",  "Türkçe",  "Français",   "Español", "Português", "한국어",      "日本語",
        "Русский",  "Deutsch", "Italiano",   "Polski",  "Nederlands", "Magyar",     "Čeština",
        "العربية",  "Română",  "Tiếng Việt", "Svenska", "Bahasa Indonesia", "Українська", "ไทย",
        "हिन्दी",    "Қазақша", "Filipino",   "Bahasa Melayu", "Oʻzbekcha", "עברית", "Azərbaycanca",
    };
    return names;
}

// Adds the caption step to the shared button helper. An id of 0 or less leaves the label as that
// helper made it, and the fallback is then ignored.
engine::Button& AddButton(GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at,
                          int32_t captionId, const std::string& fallback) {
    engine::Button& button = Widgets::AddButton(parent, name, size, at);
    if (captionId > 0) ShowTextId(LabelOf(button), captionId, fallback);
    return button;
}

// A captioned switch row: the caption, and a toggle button whose knob and mask each play "state".
CheckboxButtonItem& AddCheckbox(GameObject& parent, const std::string& name, float y, int32_t captionId,
                                const std::string& fallback) {
    // The caption is 450 wide around -150, so it covers -375 to 75; the toggle is 200 wide around
    // 280, so it covers 180 to 380. Both stay inside the row's -400 to 400.
    GameObject& row = UIBuilder::CreateElement(parent, name, {800, 140}, {0, y});
    ShowTextId(AddText(row, "Caption", {450, 120}, {-150, 0}), captionId, fallback);
    GameObject& toggle = UIBuilder::CreateElement(row, "Toggle", {200, 100}, {280, 0});
    toggle.AddComponent<engine::Image>().sprite = "checkbox_back";
    GameObject& mask = UIBuilder::CreateStretched(toggle, "Mask");
    // Mask and knob don't take the finger, so a press on the toggle lands on its own background
    // image.
    mask.AddComponent<engine::Image>().raycastTarget = false;
    GameObject& knob = UIBuilder::CreateElement(toggle, "Knob", {90, 90});
    knob.AddComponent<engine::Image>().raycastTarget = false;
    auto& item = toggle.AddComponent<CheckboxButtonItem>();
    // Knob and mask each get an animator of their own from the same controller file, since the
    // item plays them as two separate objects.
    item._animator = AddAnimator(knob, "Checkbox.json");
    item._maskAnimator = AddAnimator(mask, "Checkbox.json");
    // The listener holds a checked reference, not a plain one, so a click that comes after the
    // item is gone does nothing.
    engine::Ref<CheckboxButtonItem> self(item);
    toggle.AddComponent<engine::Button>().onClick.AddPersistentListener([self] {
        if (self) self->OnCheckButtonClick();
    });
    return item;
}

// The language selector: a captioned drop-down of the languages. Picking one stores it and re-localises
// the texts in place (the main page stays; no level is loaded).
LanguageDropdown& AddLanguageSelector(GameObject& parent, float y) {
    GameObject& row = UIBuilder::CreateElement(parent, "Language", {800, 140}, {0, y});
    ShowTextId(AddText(row, "Caption", {450, 120}, {-150, 0}), kLanguage, "LANGUAGE");
    GameObject& field = UIBuilder::CreateElement(row, "LanguageDropdown", {330, 100}, {215, 0});
    field.AddComponent<engine::Image>().sprite = "dropdown_back";
    auto& dropdown = field.AddComponent<engine::Dropdown>();
    dropdown.captionText = AddText(field, "Label", {300, 90}, {0, 0});
    // The drop-down and the selector are filled from the same list, so a position means the same
    // language in both.
    dropdown.AddOptions(LanguageNames());
    auto& selector = field.AddComponent<LanguageDropdown>();
    selector.settingLanguageDropDown = dropdown;
    selector.dropDownOptions = LanguageNames();
    engine::Ref<LanguageDropdown> self(selector);
    // The index the event passes is dropped: OnDropdownValueChanged takes no argument, and the
    // selector holds the drop-down itself.
    dropdown.onValueChanged.AddPersistentListener([self](int) {
        if (self) self->OnDropdownValueChanged();
    });
    return selector;
}

}  // namespace

SettingManager& BuildSettingsScreen(GameObject& parent) {
    GameObject& panel = UIBuilder::CreateStretched(parent, "SettingsPanel");
    // Hidden from the start, so its parts wake when it first opens: the language selector takes the
    // stored language then, with its drop-down already wired.
    panel.SetActive(false);
    panel.AddComponent<engine::Image>().sprite = "panel_background";
    auto& settings = panel.AddComponent<SettingManager>();
    // Shared by the listeners below; each tests it before calling the manager, so none of them
    // keeps a bare reference to the panel's component.
    engine::Ref<SettingManager> self(settings);

    ShowTextId(AddText(panel, "Title", {800, 140}, {0, 700}), kTitle, "SETTINGS");

    auto& sound = AddCheckbox(panel, "Sound", 450, kSound, "SOUND");
    // The switch reports its state as a bool, which goes to the manager unchanged. The vibration
    // switch below is wired in the same way.
    sound.onCheck.AddPersistentListener([self](bool state) {
        if (self) self->OnSoundButtonClick(state);
    });
    // The manager also keeps the switch itself, so the link runs both ways: state comes in through
    // the event, and the manager can reach the switch.
    settings.soundButton = sound;
    auto& vibration = AddCheckbox(panel, "Vibration", 280, kVibration, "VIBRATION");
    vibration.onCheck.AddPersistentListener([self](bool state) {
        if (self) self->OnVibrationButtonClick(state);
    });
    settings.vibrationButton = vibration;

    // The returned selector is not needed, as it wires itself. Rows step down by 170 (450, 280,
    // 110), and so does the first button at -60; after that the buttons step by 150, down to -510.
    AddLanguageSelector(panel, 110);

    AddButton(panel, "SupportButton", {600, 130}, {0, -60}, kSupport, "SUPPORT").onClick.AddPersistentListener([self] {
        if (self) self->OnEMailButtonClick();
    });
    AddButton(panel, "PrivacyPolicyButton", {600, 130}, {0, -210}, kPrivacy, "PRIVACY POLICY")
        .onClick.AddPersistentListener([self] {
            if (self) self->Button_OpenPrivacyPolicy();
        });
    AddButton(panel, "TermsOfUseButton", {600, 130}, {0, -360}, kTerms, "TERMS OF USE")
        .onClick.AddPersistentListener([self] {
            if (self) self->Button_OpenTermsOfUse();
        });
    // Kept in a variable because two things need it: the click listener and the manager's
    // reference to the button's object.
    auto& removeAds = AddButton(panel, "RemoveAdsPreferencesButton", {600, 130}, {0, -510}, kRemoveAdPreferences,
                                "REMOVE AD PREFERENCES");
    removeAds.onClick.AddPersistentListener([self] {
        if (self) self->Button_RemoveAdPreferances();
    });
    settings.RemoveAdsPreferencesBtn = removeAds.gameObject();

    // Created without a text; the manager holds the field to fill.
    settings.versionTxt = AddText(panel, "VersionText", {600, 80}, {0, -680});

    // Caption id 0 skips the label step in AddButton, so this button gets no localised text.
    AddButton(panel, "CloseButton", {120, 120}, {440, 820}, 0, "").onClick.AddPersistentListener([self] {
        if (self) self->OnCloseButtonClick();
    });

    return settings;
}

}  // namespace MainSceneNew
