#include "engine/ui/Canvas.h"

#include <algorithm>
#include <memory>

#include "engine/device/Device.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// One layout system per runtime, added when its first canvas is enabled.
struct LayoutHook {
    const Runtime* runtime = nullptr;
};

std::vector<std::weak_ptr<LayoutHook>>& Hooks() {
    static std::vector<std::weak_ptr<LayoutHook>> hooks;
    return hooks;
}

void EnsureLayoutSystem() {
    Runtime& runtime = Runtime::Current();
    auto& hooks = Hooks();
    std::erase_if(hooks, [](const auto& w) { return w.expired(); });
    for (const auto& w : hooks)
        if (auto h = w.lock(); h && h->runtime == &runtime) return;
    auto hook = std::make_shared<LayoutHook>();
    hook->runtime = &runtime;
    // The system owns the hook, so the hook lives exactly as long as the runtime's systems.
    runtime.AddSystem(SystemStage::Layout, [hook] { Canvas::ForceUpdateCanvases(); });
    hooks.push_back(hook);
}

}  // namespace

void Canvas::SetScaleFactor(float value) {
    scaleFactor_ = value > 0.0f ? value : 1.0f;
    if (isRootCanvas()) FitToScreen();
}

bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject().parent();
    return !p || Enclosing(*p) == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (Canvas* c = p->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return *root;
}

int Canvas::renderOrder() { return isRootCanvas() || overrideSorting ? sortingOrder_ : rootCanvas().sortingOrder_; }

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&gameObject().transform()); }

Canvas* Canvas::Enclosing(const GameObject& object) {
    for (const GameObject* go = &object; go; go = go->parent())
        if (Canvas* c = go->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return roots;
    for (Canvas* c : runtime->FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // Stable: equal orders stay in creation order, the later one on top.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
    return roots;
}

void Canvas::FitToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const auto& facts = Device::Facts();
    const Vector2 screen(static_cast<float>(facts.screenWidth), static_cast<float>(facts.screenHeight));
    rt->SetRootRect(screen / scaleFactor_, Vector3(screen.x * 0.5f, screen.y * 0.5f, 0.0f), scaleFactor_);
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : RootCanvasesInDrawOrder()) {
        if (CanvasScaler* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Apply();
        c->FitToScreen();
        if (RectTransform* rt = c->rectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    }
}

void Canvas::OnEnable() {
    EnsureLayoutSystem();
    if (isRootCanvas()) FitToScreen();
}

}  // namespace engine
