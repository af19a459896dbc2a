#include "engine/ui/LayoutTracker.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <fmt/format.h>
#include <unordered_map>

#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/LayoutHooks.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
struct Watched {
    Component* component;
    LayoutTracker::Capture capture;
    const Runtime* runtime;
    LayoutTracker::Inputs last;  // empty until the first look, so a new component is always seen
};

// Everything a layout writes, for the check.
struct SavedRect {
    RectTransform* rect;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, rootSize;
    Vector3 localPosition, localScale;
    bool isRoot;
};
struct SavedCanvas {
    Canvas* canvas;
    float scaleFactor;
};

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

std::string Show(Vector2 v) { return fmt::format("({}, {})", v.x, v.y); }
std::string Show(Vector3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
std::string Show(bool v) { return v ? "true" : "false"; }
std::string Show(float v) { return fmt::format("{}", v); }

void ScreenSize(int& width, int& height) {
    const auto& facts = Device::Facts();
    width = facts.screenWidth;
    height = facts.screenHeight;
}

bool IsDestroyedTree(const GameObject& go) { return go.IsDestroyed() && go.parent() && go.parent()->IsDestroyed(); }
}  // namespace

struct LayoutTracker::Saved {
    std::vector<SavedRect> rects;
    std::vector<SavedCanvas> canvases;
};

struct LayoutTracker::Registry {
    std::vector<Watched> watched;
    std::unordered_map<const Component*, size_t> watchedIndex;
    std::vector<Canvas*> canvases;  // in creation order, which is the runtime's component order
    std::unordered_map<const GameObject*, int> canvasObjects;
    uint64_t epoch = 1;  // bumped whenever the set or order of root canvases may have changed
    const Runtime* rootsRuntime = nullptr;
    uint64_t rootsEpoch = 0;
    std::vector<Canvas*> roots;
    // The layout of one root canvas is running: the settings it writes are its own results.
    bool inPass = false;
    bool passChanged = false;
    bool check = false;
    bool checkRead = false;
    std::string checkFile;
    size_t mismatches = 0;
    size_t layouts = 0;
};

// Never destroyed: components may outlive static destruction in a test's teardown.
LayoutTracker::Registry& LayoutTracker::R() {
    static Registry* registry = new Registry;
    return *registry;
}

// The canvas that lays the object out: the topmost enabled canvas at or above it (as
// Canvas::isRootCanvas sees them), or null.
Canvas* LayoutTracker::TopCanvas(const GameObject& object) {
    Registry& r = R();
    Canvas* top = nullptr;
    for (const GameObject* go = &object; go; go = go->parent()) {
        if (!r.canvasObjects.contains(go)) continue;
        if (Canvas* c = go->GetComponent<Canvas>(); c && c->enabled()) top = c;
    }
    return top;
}

void LayoutTracker::MarkAll() {
    Registry& r = R();
    for (Canvas* c : r.canvases) c->layoutDirty_ = true;
    ++r.epoch;
}

// Something at or under the object changed.
void LayoutTracker::MarkObject(const GameObject& object) {
    Registry& r = R();
    if (Canvas* top = TopCanvas(object)) {
        top->layoutDirty_ = true;
        // The root canvases change only when the change is on a root canvas's own object.
        if (&top->gameObject() == &object) ++r.epoch;
        return;
    }
    // Outside every canvas: the canvases under it, if any, are affected as a whole.
    for (Canvas* c : r.canvases)
        if (c->attached() && c->gameObject().IsChildOf(object)) {
            c->layoutDirty_ = true;
            ++r.epoch;
        }
}

void LayoutTracker::OnObjectChanged(GameObject& object) {
    // A destroyed tree reports once, at its top.
    if (IsDestroyedTree(object)) return;
    MarkObject(object);
}

void LayoutTracker::OnComponentChanged(Component& component) {
    Registry& r = R();
    auto it = r.watchedIndex.find(&component);
    if (it == r.watchedIndex.end()) return;
    if (auto* canvas = dynamic_cast<Canvas*>(&component)) {
        if (!canvas->canvasObject_) {
            canvas->canvasObject_ = &canvas->gameObject();
            ++r.canvasObjects[canvas->canvasObject_];
        }
        // Which canvases are roots, and what each lays out, may all have changed.
        MarkAll();
        return;
    }
    MarkObject(component.gameObject());
}

void LayoutTracker::OnRectPoseChanged(Transform& transform, bool position, bool scale) {
    Registry& r = R();
    if (r.inPass) return;
    auto& rect = static_cast<RectTransform&>(transform);
    // The layout sets a canvas root's position and scale; other scales it never reads.
    if (rect.isRoot_) {
        if (position || scale) MarkObject(rect.gameObject());
        return;
    }
    // Any other position is kept: the element's anchored position follows it.
    if (position) rect.AdoptLocalPosition();
}

bool LayoutTracker::InstallHooks() {
    LayoutHooks::objectChanged = OnObjectChanged;
    LayoutHooks::componentChanged = OnComponentChanged;
    LayoutHooks::rectPoseChanged = OnRectPoseChanged;
    return true;
}

const bool LayoutTracker::hooksInstalled_ = LayoutTracker::InstallHooks();

// Compares the settings of the watched components with the last look.
void LayoutTracker::PollWatched() {
    Registry& r = R();
    const Runtime* runtime = Runtime::TryCurrent();
    for (size_t i = 0; i < r.watched.size(); ++i) {
        Watched& w = r.watched[i];
        if (w.runtime != runtime) continue;
        LayoutTracker::Inputs now;
        w.capture(*w.component, now);
        if (now.size == w.last.size && std::memcmp(now.bytes, w.last.bytes, now.size) == 0) continue;
        w.last = now;
        MarkObject(w.component->gameObject());
    }
}

void LayoutTracker::SaveAll(const std::vector<Canvas*>& roots, Saved& saved) {
    std::vector<GameObject*> stack;
    for (Canvas* c : roots) {
        saved.canvases.push_back({c, c->scaleFactor_});
        stack.push_back(&c->gameObject());
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            if (RectTransform* rt = RectTransform::Of(*go))
                saved.rects.push_back({rt, rt->anchorMin_, rt->anchorMax_, rt->pivot_, rt->anchoredPosition_, rt->sizeDelta_,
                                       rt->rootSize_, rt->localPosition(), rt->localScale(), rt->isRoot_});
            for (const auto& child : go->children()) stack.push_back(child.get());
        }
    }
}

void LayoutTracker::RestoreAll(const Saved& saved) {
    for (const SavedRect& s : saved.rects) {
        RectTransform& rt = *s.rect;
        rt.anchorMin_ = s.anchorMin;
        rt.anchorMax_ = s.anchorMax;
        rt.pivot_ = s.pivot;
        rt.anchoredPosition_ = s.anchoredPosition;
        rt.sizeDelta_ = s.sizeDelta;
        rt.rootSize_ = s.rootSize;
        rt.isRoot_ = s.isRoot;
        rt.SetLayoutPosition(s.localPosition);
        rt.SetLayoutScale(s.localScale);
    }
    for (const SavedCanvas& c : saved.canvases) c.canvas->scaleFactor_ = c.scaleFactor;
}

void LayoutTracker::Watch(Component& component, Capture capture) {
    Registry& r = R();
    if (r.watchedIndex.contains(&component)) return;
    r.watchedIndex[&component] = r.watched.size();
    r.watched.push_back({&component, capture, Runtime::TryCurrent(), {}});
}

void LayoutTracker::Unwatch(Component& component) {
    Registry& r = R();
    auto it = r.watchedIndex.find(&component);
    if (it == r.watchedIndex.end()) return;
    const size_t index = it->second;
    r.watchedIndex.erase(it);
    if (index + 1 != r.watched.size()) {
        r.watched[index] = r.watched.back();
        r.watchedIndex[r.watched[index].component] = index;
    }
    r.watched.pop_back();
}

void LayoutTracker::AddCanvas(Canvas& canvas) {
    Registry& r = R();
    r.canvases.push_back(&canvas);
    ++r.epoch;
    // Canvases are told apart from the other watched components by type; they compare no settings.
    Watch(canvas, [](const Component&, Inputs&) {});
}

void LayoutTracker::RemoveCanvas(Canvas& canvas) {
    Registry& r = R();
    Unwatch(canvas);
    std::erase(r.canvases, &canvas);
    std::erase(r.roots, &canvas);
    if (canvas.canvasObject_) {
        auto it = r.canvasObjects.find(canvas.canvasObject_);
        if (it != r.canvasObjects.end() && --it->second <= 0) r.canvasObjects.erase(it);
    }
    ++r.epoch;
}

void LayoutTracker::RectChanged(RectTransform& rect) {
    Registry& r = R();
    if (r.inPass) {
        r.passChanged = true;
        return;
    }
    if (rect.attached()) MarkObject(rect.gameObject());
}

void LayoutTracker::ScaleFactorChanged(Canvas& canvas) {
    Registry& r = R();
    if (r.inPass) {
        r.passChanged = true;
        return;
    }
    if (canvas.attached()) MarkObject(canvas.gameObject());
}

void LayoutTracker::SortingChanged() { ++R().epoch; }

std::vector<Canvas*> LayoutTracker::RootCanvases() {
    Registry& r = R();
    const Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return {};
    if (r.rootsRuntime != runtime || r.rootsEpoch != r.epoch) {
        r.roots.clear();
        for (Canvas* c : r.canvases) {
            if (c->runtime_ != runtime || !c->attached() || c->IsDestroyed()) continue;
            const GameObject& go = c->gameObject();
            if (go.IsDestroyed() || !go.scene() || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
            r.roots.push_back(c);
        }
        // Stable: equal orders stay in creation order, the later one on top.
        std::stable_sort(r.roots.begin(), r.roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
        r.rootsRuntime = runtime;
        r.rootsEpoch = r.epoch;
    }
    return r.roots;
}

void LayoutTracker::LayoutCanvas(Canvas& canvas) {
    Registry& r = R();
    ++r.layouts;
    canvas.layoutDirty_ = false;
    ScreenSize(canvas.layoutWidth_, canvas.layoutHeight_);
    struct Pass {
        Registry& r;
        explicit Pass(Registry& registry) : r(registry) {
            r.inPass = true;
            r.passChanged = false;
        }
        ~Pass() { r.inPass = false; }
    };
    bool changed = true;  // an exception leaves the canvas to be laid out again
    {
        Pass pass(r);
        try {
            if (CanvasScaler* scaler = canvas.GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Apply();
            canvas.FitToScreen();
            if (RectTransform* rt = canvas.rectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
            changed = r.passChanged;
        } catch (...) {
            canvas.layoutDirty_ = true;
            throw;
        }
    }
    // A layout that still moved a setting may not be settled: it runs again next frame, as a
    // layout of every frame would.
    if (changed) canvas.layoutDirty_ = true;
}

void LayoutTracker::LayoutAll() {
    for (Canvas* c : RootCanvases()) LayoutCanvas(*c);
}

void LayoutTracker::LayoutDirtyCanvases() {
    PollWatched();
    int width = 0, height = 0;
    ScreenSize(width, height);
    const std::vector<Canvas*> roots = RootCanvases();
    for (Canvas* c : roots) {
        if (c->layoutWidth_ != width || c->layoutHeight_ != height) c->layoutDirty_ = true;
        if (c->layoutDirty_) LayoutCanvas(*c);
    }
}

void LayoutTracker::RunLayoutStage() {
    Registry& r = R();
    if (!r.checkRead) {
        r.checkRead = true;
        const char* env = std::getenv("ZELTA_LAYOUT_CHECK");
        if (env && *env && std::string_view(env) != "0") {
            r.check = true;
            // A path: the differences are also added to that file, from every process of a test run.
            if (std::string_view(env).find('/') != std::string_view::npos) r.checkFile = env;
        }
    }
    if (r.check) CheckedStage();
    else LayoutDirtyCanvases();
}

// The stage as it runs, then the same state laid out in full; the full layout's result is kept.
void LayoutTracker::CheckedStage() {
    Registry& r = R();
    PollWatched();
    const std::vector<Canvas*> roots = RootCanvases();
    Saved before, staged, full;
    SaveAll(roots, before);
    LayoutDirtyCanvases();
    SaveAll(roots, staged);
    RestoreAll(before);
    LayoutAll();
    SaveAll(roots, full);
    size_t reported = 0;
    auto report = [&](const GameObject& go, const char* what, const std::string& got, const std::string& wanted) {
        ++r.mismatches;
        if (++reported > 8) return;
        const std::string line =
            fmt::format("Layout check: {} {} is {} after the frame's layout; a full layout gives {}.", go.Path(), what, got, wanted);
        Debug::LogError(line);
        std::fprintf(stderr, "%s\n", line.c_str());
        if (!r.checkFile.empty())
            if (FILE* f = std::fopen(r.checkFile.c_str(), "a")) {
                std::fprintf(f, "%s\n", line.c_str());
                std::fclose(f);
            }
    };
    for (size_t i = 0; i < staged.rects.size() && i < full.rects.size(); ++i) {
        const SavedRect& a = staged.rects[i];
        const SavedRect& b = full.rects[i];
        const GameObject& go = a.rect->gameObject();
#define ZELTA_COMPARE(field) \
    if (!SameBits(a.field, b.field)) report(go, #field, Show(a.field), Show(b.field));
        ZELTA_COMPARE(anchorMin)
        ZELTA_COMPARE(anchorMax)
        ZELTA_COMPARE(pivot)
        ZELTA_COMPARE(anchoredPosition)
        ZELTA_COMPARE(sizeDelta)
        ZELTA_COMPARE(rootSize)
        ZELTA_COMPARE(localPosition)
        ZELTA_COMPARE(localScale)
        ZELTA_COMPARE(isRoot)
#undef ZELTA_COMPARE
    }
    for (size_t i = 0; i < staged.canvases.size() && i < full.canvases.size(); ++i)
        if (!SameBits(staged.canvases[i].scaleFactor, full.canvases[i].scaleFactor))
            report(staged.canvases[i].canvas->gameObject(), "scaleFactor", Show(staged.canvases[i].scaleFactor),
                   Show(full.canvases[i].scaleFactor));
}

void LayoutTracker::SetCheckEachFrame(bool on) {
    Registry& r = R();
    r.checkRead = true;
    r.check = on;
}

size_t LayoutTracker::CheckMismatches() { return R().mismatches; }

size_t LayoutTracker::LayoutsRun() { return R().layouts; }

}  // namespace engine
