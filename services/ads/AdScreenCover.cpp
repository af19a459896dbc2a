/*
 * Builds a black full-screen picture on its own canvas the first time it is needed, then only
 * switches that object on and off. Show, Hide and IsShown share it through one stored reference.
 */
#include "services/ads/AdScreenCover.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"

namespace {

// The static is made on first use, so it does not depend on the start-up order of other globals.
engine::Ref<engine::GameObject>& Cover() {
    static engine::Ref<engine::GameObject> cover;
    return cover;
}

engine::GameObject& Build() {
    engine::Canvas& canvas = engine::UIBuilder::CreateCanvas(AdScreenCover::CoverName, AdScreenCover::kSortingOrder);
    canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
    engine::GameObject& root = canvas.gameObject();
    if (auto* scaler = root.GetComponent<engine::CanvasScaler>()) {
        scaler->referenceResolution = {1080.0f, 1920.0f};
        scaler->matchWidthOrHeight = 0.5f;
    }
    engine::GameObject& ad = engine::UIBuilder::CreateStretched(root, "Ad");
    auto& picture = ad.AddComponent<engine::Image>();
    picture.sprite = "ad";
    picture.color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    // As a raycast target the picture takes the taps; without this they would pass to the canvases
    // below.
    picture.raycastTarget = true;
    engine::DontDestroyOnLoad(root);
    return root;
}

}  // namespace

void AdScreenCover::Show() {
    engine::GameObject* cover = Cover().Get();
    if (!cover) {
        cover = &Build();
        Cover() = engine::Ref<engine::GameObject>(*cover);
    }
    if (!cover->activeSelf()) cover->SetActive(true);
}

void AdScreenCover::Hide() {
    // With no cover built yet this does nothing, so Hide may come before any Show.
    if (engine::GameObject* cover = Cover().Get(); cover && cover->activeSelf()) cover->SetActive(false);
}

bool AdScreenCover::IsShown() {
    const engine::GameObject* cover = Cover().Get();
    return cover && cover->activeInHierarchy();
}
