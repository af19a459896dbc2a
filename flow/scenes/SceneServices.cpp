#include "flow/scenes/SceneServices.h"

#include <string>

#include "core/sound/SoundConfiguration.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/toasts/InGameNotification.h"
#include "core/scenekit/SceneWidgets.h"
#include "services/consent/ATTReceiver.h"
#include "services/notifications/LocalNotiManager.h"
#include "services/telemetry/FpsCounter.h"
#include "services/telemetry/TotalTimeCounter.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;

// Above every other canvas of the game (levels, transition, developer panels, whose messages are
// toasts too), below only the consent dialog; toasts take no taps.
constexpr int kToastCanvasOrder = 300;
constexpr int kGeneralToasts = 3;
constexpr int kQuestToasts = 2;

InGameNotification& AddToast(GameObject& parent, const std::string& name, float y) {
    GameObject& go = UIBuilder::CreateElement(parent, name, {900, 140}, {0, y});
    auto& back = go.AddComponent<engine::Image>();
    back.sprite = "toast_back";
    back.color = engine::Color(0, 0, 0, 0.75f);
    // A toast only shows; taps go through to what lies beneath.
    back.raycastTarget = false;
    auto& toast = go.AddComponent<InGameNotification>();
    toast.message = Widgets::AddText(go, "Message", {860, 120}, {0, 0});
    toast.animator = Widgets::AddAnimator(go, "Toast.json");
    go.SetActive(false);
    return toast;
}

}  // namespace

void AddNotifications(GameObject& managers) { managers.AddComponent<Zelta::SDK::Notification::LocalNotiManager>(); }

void AddSceneServices(engine::Scene& scene, GameObject& managers) {
    // The sources are made on the manager's own object; as a child of Managers it is kept with them.
    GameObject& soundObject = managers.CreateChild("SoundManager");
    auto& sounds = soundObject.AddComponent<ZeltaSDK::SoundManager>();
    if (auto configuration = ZeltaSDK::SoundConfiguration::Load()) sounds.ApplyConfiguration(*configuration);

    managers.AddComponent<FpsCounter>();
    managers.AddComponent<TotalTimeCounter>();

    // The platform addresses the tracking status to an object of this name.
    scene.CreateGameObject("ATTReceiver").AddComponent<ATTReceiver>();
}

InGameNotiManager& BuildToasts(engine::Scene& scene) {
    engine::Canvas& canvas = UIBuilder::CreateCanvas("ToastCanvas", kToastCanvasOrder, &scene);
    GameObject& root = canvas.gameObject();
    auto& toasts = root.AddComponent<InGameNotiManager>();
    // General toasts in the upper middle, quest progress near the top.
    GameObject& general = UIBuilder::CreateElement(root, "Toasts", {900, 480}, {0, 300});
    for (int i = 0; i < kGeneralToasts; ++i) toasts.notifications.emplace_back(AddToast(general, "Toast" + std::to_string(i), 0));
    GameObject& quest = UIBuilder::CreateElement(root, "QuestToasts", {900, 300}, {0, 700});
    for (int i = 0; i < kQuestToasts; ++i)
        toasts.questNotifications.emplace_back(AddToast(quest, "QuestToast" + std::to_string(i), 0));
    return toasts;
}

}  // namespace MainSceneNew
