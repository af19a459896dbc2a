/*
 * Keeps root canvases fitted to the screen and answers which canvas encloses, roots or orders
 * another. Enabling a canvas makes sure its runtime has a layout system, then fits the canvas if
 * it is a root. Changes of order or scale are reported to LayoutTracker, which also holds the list
 * of canvases and runs the layouts.
 */
#include "engine/ui/Canvas.h"

#include <cstring>
#include <memory>

#include "engine/device/Device.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutTracker.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// One layout system per runtime, added when its first canvas is enabled.
struct LayoutHook {
    const Runtime* runtime = nullptr;
};

// Weak references, so this process-wide list does not keep a hook alive after its runtime's
// systems are gone.
std::vector<std::weak_ptr<LayoutHook>>& Hooks() {
    static std::vector<std::weak_ptr<LayoutHook>> hooks;
    return hooks;
}

// Adds the layout system at most once per runtime. Expired hooks are dropped first, so a new
// runtime at a reused address is not mistaken for an old one.
void EnsureLayoutSystem() {
    Runtime& runtime = Runtime::Current();
    auto& hooks = Hooks();
    std::erase_if(hooks, [](const auto& w) { return w.expired(); });
    for (const auto& w : hooks)
        if (auto h = w.lock(); h && h->runtime == &runtime) return;
    auto hook = std::make_shared<LayoutHook>();
    hook->runtime = &runtime;
    // The system owns the hook, so the hook lives exactly as long as the runtime's systems.
    runtime.AddSystem(SystemStage::Layout, [hook] { LayoutTracker::RunLayoutStage(); });
    hooks.push_back(hook);
}

}  // namespace

Canvas::Canvas() : runtime_(Runtime::TryCurrent()) { LayoutTracker::AddCanvas(*this); }

Canvas::~Canvas() { LayoutTracker::RemoveCanvas(*this); }

void Canvas::SetSortingOrder(int value) {
    if (value == sortingOrder_) return;
    sortingOrder_ = value;
    LayoutTracker::SortingChanged();
}

void Canvas::SetScaleFactor(float value) {
    // Zero, negative and NaN values all become 1, so FitToScreen() never divides by zero.
    const float factor = value > 0.0f ? value : 1.0f;
    const bool changed = std::memcmp(&factor, &scaleFactor_, sizeof factor) != 0;
    scaleFactor_ = factor;
    if (changed) LayoutTracker::ScaleFactorChanged(*this);
    if (isRootCanvas()) FitToScreen();
}

// The search starts at the parent because Enclosing() also looks at the object it is given.
// Disabled canvases above do not count.
bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject().parent();
    return !p || Enclosing(*p) == nullptr;
}

// Walks to the top without stopping, so the outermost enabled canvas wins.
Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (Canvas* c = p->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return *root;
}

int Canvas::renderOrder() { return isRootCanvas() || overrideSorting ? sortingOrder_ : rootCanvas().sortingOrder_; }

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Canvas::Enclosing(const GameObject& object) {
    for (const GameObject* go = &object; go; go = go->parent())
        if (Canvas* c = go->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() { return LayoutTracker::RootCanvases(); }

void Canvas::FitToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const auto& facts = Device::Facts();
    const Vector2 screen(static_cast<float>(facts.screenWidth), static_cast<float>(facts.screenHeight));
    // On a 1920x1080 screen at scale factor 2, the root rect is 960x540, centred at (960, 540) and
    // scaled by 2, which covers the screen exactly.
    rt->SetRootRect(screen / scaleFactor_, Vector3(screen.x * 0.5f, screen.y * 0.5f, 0.0f), scaleFactor_);
}

void Canvas::ForceUpdateCanvases() { LayoutTracker::LayoutAll(); }

void Canvas::OnEnable() {
    EnsureLayoutSystem();
    if (isRootCanvas()) FitToScreen();
}

}  // namespace engine
