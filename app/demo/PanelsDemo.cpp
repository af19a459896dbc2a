/*
 * Builds a small UI scene in code and reacts to its buttons. The registered builder creates a main
 * canvas that carries the PanelsDemo component and a second canvas for the settings pop-up, then
 * hands that canvas to the component. Button listeners call back into the component, which shows
 * or hides the pop-up and logs each action.
 */
#include "app/demo/PanelsDemo.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"

namespace zelta::host::demo {

namespace {

using engine::GameObject;
using engine::UIBuilder;

engine::Image& AddImage(GameObject& go, const char* sprite) {
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = sprite;
    return image;
}

void AddLabel(GameObject& parent, const char* text) {
    UIBuilder::CreateStretched(parent, "Label").AddComponent<engine::UIText>().SetText(text);
}

// The image and the button share one object, while the caption is a stretched child. The button is
// returned so that the caller can attach a listener or disable it.
engine::Button& AddButton(GameObject& parent, const char* name, const char* caption, engine::Vector2 size, engine::Vector2 at) {
    GameObject& go = UIBuilder::CreateElement(parent, name, size, at);
    AddImage(go, "button");
    auto& button = go.AddComponent<engine::Button>();
    AddLabel(go, caption);
    return button;
}

}  // namespace

void RegisterPanelsDemo() {
    // Only the builder is registered here; the objects are made when it is called with a scene.
    engine::SceneRegistry::Register(kPanelsScene, [](engine::Scene& scene) {
        scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();

        engine::Canvas& main = UIBuilder::CreateCanvas("Canvas", 0, &scene);
        auto& demo = main.gameObject().AddComponent<PanelsDemo>();
        // The listeners hold this reference instead of a plain pointer and test it before each
        // call, so a tap after the component is gone does nothing.
        engine::Ref<PanelsDemo> self(demo);
        GameObject& panel = UIBuilder::CreateStretched(main.gameObject(), "MainPanel");
        AddImage(panel, "street_bg");
        GameObject& title = UIBuilder::CreateElement(panel, "Title", {800, 120}, {0, 700});
        auto& titleText = title.AddComponent<engine::UIText>();
        titleText.SetText("<b>Officer</b> on duty");
        // Keeps the title from taking taps, as it is there only to be read.
        titleText.raycastTarget = false;
        AddImage(UIBuilder::CreateElement(panel, "Badge", {200, 200}, {0, 400}), "badge");
        AddButton(panel, "PlayButton", "Patrol", {400, 150}, {0, -200}).onClick.AddPersistentListener([self] {
            if (self) self->OnPatrol();
        });
        // Gets no listener and cannot be pressed, which gives the console a disabled button to
        // show.
        AddButton(panel, "ShopButton", "Shop (soon)", {400, 150}, {0, -400}).interactable = false;
        AddButton(panel, "SettingsButton", "Settings", {400, 150}, {0, -600}).onClick.AddPersistentListener([self] {
            if (self) self->OpenSettings();
        });

        // Order 10 against the main canvas's 0 puts the pop-up in front.
        engine::Canvas& over = UIBuilder::CreateCanvas("PopupCanvas", 10, &scene);
        GameObject& popup = UIBuilder::CreateStretched(over.gameObject(), "SettingsPopup");
        AddImage(popup, "dim");
        GameObject& popupTitle = UIBuilder::CreateElement(popup, "Title", {600, 120}, {0, 300});
        popupTitle.AddComponent<engine::UIText>().SetText("Settings");
        GameObject& volume = UIBuilder::CreateElement(popup, "Volume", {400, 40}, {0, 0});
        AddImage(volume, "slider");
        auto& slider = volume.AddComponent<engine::Slider>();
        // The maximum is raised before the value is set, so 50 falls inside the range. Setting it
        // without notification keeps the setup from looking like a player's change.
        slider.SetMaxValue(100);
        slider.SetWholeNumbers(true);
        slider.SetValueWithoutNotify(50);
        AddButton(popup, "CloseButton", "Close", {300, 120}, {0, -300}).onClick.AddPersistentListener([self] {
            if (self) self->CloseSettings();
        });
        // The component sits on the main canvas, so it stays active while the pop-up's canvas is
        // off. The pop-up starts closed, and OpenSettings needs this reference to show it.
        demo.popup = &over.gameObject();
        over.gameObject().SetActive(false);
    });
}

void PanelsDemo::OnPatrol() { engine::Debug::Log("Patrol tapped"); }

// Relies on popup having been set by the builder; a PanelsDemo added elsewhere must set it first.
void PanelsDemo::OpenSettings() {
    popup->SetActive(true);
    engine::Debug::Log("Settings opened");
}

void PanelsDemo::CloseSettings() {
    popup->SetActive(false);
    engine::Debug::Log("Settings closed");
}

}  // namespace zelta::host::demo
