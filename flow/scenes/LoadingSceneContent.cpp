/*
 * Registers a builder for the loading scene, which makes a progress screen, a hidden panel for a
 * missing connection, and an object with the two components that drive them. The loader gets the
 * progress slider and the internet checker; the checker gets the panel and its image.
 */
#include "flow/scenes/LoadingSceneContent.h"

#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/loading/InternetChecker.h"
#include "flow/loading/LoadingScene.h"

namespace LoadingSceneContent {

namespace {

using engine::GameObject;
using engine::UIBuilder;

void Build(engine::Scene& scene) {
    scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
    engine::Canvas& canvas = UIBuilder::CreateCanvas("Canvas", 0, &scene);
    GameObject& screen = UIBuilder::CreateStretched(canvas.gameObject(), "LoadingScreen");
    screen.AddComponent<engine::Image>().sprite = "loading_bg";
    GameObject& bar = UIBuilder::CreateElement(screen, "ProgressBar", {800, 60}, {0, -700});
    auto& slider = bar.AddComponent<engine::Slider>();
    // The bar only displays progress; the player cannot drag it.
    slider.interactable = false;

    // On top of everything while there is no network; it blocks every tap.
    GameObject& panel = UIBuilder::CreateStretched(canvas.gameObject(), "NoInternetPanel");
    auto& image = panel.AddComponent<engine::Image>();
    image.sprite = "no_internet";
    // The image is disabled as well as the panel being inactive, so both must be switched on for
    // the picture to appear.
    image.SetEnabled(false);
    auto& text = UIBuilder::CreateElement(panel, "Message", {900, 300}).AddComponent<engine::UIText>();
    text.SetText("No internet connection. Please check your connection.");
    text.raycastTarget = false;
    panel.SetActive(false);

    // The components live outside the canvas, so they keep running while the panel is inactive.
    GameObject& loading = scene.CreateGameObject("Loading");
    auto& checker = loading.AddComponent<InternetChecker>();
    checker.NoInternetPanel = panel;
    checker.PanelImg = image;
    auto& loader = loading.AddComponent<LoadingScene>();
    loader.slider = slider;
    loader.internetChecker = checker;
}

}  // namespace

// Only hands over the function under the scene's name; nothing is created until the registry calls
// it with a scene.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace LoadingSceneContent
