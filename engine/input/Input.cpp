#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

enum class FeedKind { Press, Move, Release };

struct FeedEvent {
    FeedKind kind;
    Vector2 position;
};

// The pointer of one runtime. The input-stage system owns it, so it goes away with its runtime and a
// test world never sees the previous world's pointer.
struct PointerState {
    const Runtime* runtime = nullptr;
    std::deque<FeedEvent> pending;
    int64_t snapshotFrame = -1;
    bool down = false;
    bool held = false;
    bool up = false;
    Vector2 position;
    Vector2 lastSnapshotPosition;
    Vector2 delta;

    void Snapshot() {
        const int64_t frame = Time::frameCount();
        if (snapshotFrame == frame) return;
        snapshotFrame = frame;
        down = false;
        up = false;
        // At most one press and one release per frame, in feed order; the rest waits for later frames.
        while (!pending.empty()) {
            const FeedEvent& e = pending.front();
            if (e.kind == FeedKind::Press) {
                if (down || up) break;
                down = !held;
                held = true;
                position = e.position;
            } else if (e.kind == FeedKind::Release) {
                if (up || down) break;
                up = held;
                held = false;
            } else {
                position = e.position;
            }
            pending.pop_front();
        }
        delta = position - lastSnapshotPosition;
        lastSnapshotPosition = position;
    }
};

std::vector<std::weak_ptr<PointerState>>& Known() {
    static std::vector<std::weak_ptr<PointerState>> known;
    return known;
}

PointerState* Find() {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return nullptr;
    for (const auto& weak : Known())
        if (auto s = weak.lock(); s && s->runtime == runtime) return s.get();
    return nullptr;
}

PointerState& Obtain() {
    if (PointerState* s = Find()) return *s;
    Runtime& runtime = Runtime::Current();
    auto& known = Known();
    known.erase(std::remove_if(known.begin(), known.end(), [](const auto& w) { return w.expired(); }), known.end());
    auto state = std::make_shared<PointerState>();
    state->runtime = &runtime;
    runtime.AddSystem(SystemStage::Input, [state] { state->Snapshot(); });
    known.push_back(state);
    return *state;
}

// Reading before anything was fed gives the idle pointer.
const PointerState& Read() {
    static const PointerState idle;
    PointerState* s = Find();
    return s ? *s : idle;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && Read().down; }
bool Input::GetMouseButton(int button) { return button == 0 && Read().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Read().up; }
Vector3 Input::mousePosition() { return Vector3(Read().position, 0.0f); }
Vector2 Input::pointerDelta() { return Read().delta; }

void Input::PressPointer(Vector2 pixels) { Obtain().pending.push_back({FeedKind::Press, pixels}); }
void Input::MovePointer(Vector2 pixels) { Obtain().pending.push_back({FeedKind::Move, pixels}); }
void Input::ReleasePointer() { Obtain().pending.push_back({FeedKind::Release, {}}); }

void Input::EnsureSnapshot() { Obtain().Snapshot(); }

}  // namespace engine
