/*
 * Turns fed pointer and key events into values that stay steady for a whole frame. The feeding
 * calls queue events in the current runtime's PointerState, which Obtain creates and registers as
 * an input-stage system on first use. Once per frame Snapshot moves events from the queues into
 * the fields, and the query methods read those fields through Read. Queries do not create a state,
 * so they work before anything was fed.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "engine/runtime/Errors.h"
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
    // Starts at -1 so that a first snapshot in frame 0 is not mistaken for one already taken.
    int64_t snapshotFrame = -1;
    bool down = false;
    bool held = false;
    bool up = false;
    Vector2 position;
    Vector2 lastSnapshotPosition;
    Vector2 delta;
    std::deque<std::string> pendingKeys;
    std::string keyDown;  // the key pressed in this frame
    std::string keyUp;    // the key released in this frame

    // Takes one key per frame. With "a" and "b" queued, the first frame has a down, the second a
    // up and b down, the third b up.
    void SnapshotKeys() {
        keyUp = keyDown;
        keyDown.clear();
        if (!pendingKeys.empty()) {
            keyDown = pendingKeys.front();
            pendingKeys.pop_front();
        }
    }

    void Snapshot() {
        const int64_t frame = Time::frameCount();
        // EnsureSnapshot and the registered system may both call this in one frame. A second pass
        // would clear down and up and use up another key.
        if (snapshotFrame == frame) return;
        snapshotFrame = frame;
        SnapshotKeys();
        down = false;
        up = false;
        // At most one press and one release per frame, in feed order; the rest waits for later frames.
        while (!pending.empty()) {
            const FeedEvent& e = pending.front();
            if (e.kind == FeedKind::Press) {
                // Once a press or release has counted, the next one stays queued and ends the
                // loop, along with all behind it. Two quick taps therefore spread over four
                // frames: down, up, down, up.
                if (down || up) break;
                // A press while already held is consumed without a new down; likewise a release
                // while not held gives no up.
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
        // Measured between snapshots, so several moves fed before one frame add up to a single
        // delta.
        delta = position - lastSnapshotPosition;
        lastSnapshotPosition = position;
    }
};

// Holds weak pointers only, so this list does not keep a state alive after its runtime has gone.
std::vector<std::weak_ptr<PointerState>>& Known() {
    static std::vector<std::weak_ptr<PointerState>> known;
    return known;
}

// The raw pointer outlives the temporary lock because the runtime's system holds the owning
// reference.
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
    // The captured shared pointer is what keeps the state alive once Obtain returns; the list
    // below only observes it.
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
// The position given here is a placeholder: Snapshot ignores it, and the pointer stays where it
// last was.
void Input::ReleasePointer() { Obtain().pending.push_back({FeedKind::Release, {}}); }

void Input::EnsureSnapshot() { Obtain().Snapshot(); }

float Input::GetAxis(std::string_view axisName) {
    if (axisName == "Mouse X") return Read().delta.x * kMouseAxisPerPixel;
    if (axisName == "Mouse Y") return Read().delta.y * kMouseAxisPerPixel;
    return 0.0f;
}

int Input::touchCount() {
    const PointerState& s = Read();
    // up is included because held is already false in the release frame, and the touch must still
    // be readable to report Ended.
    return s.down || s.held || s.up ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) throw IndexOutOfRange("Index out of bounds.");
    const PointerState& s = Read();
    Touch t;
    t.position = s.position;
    t.deltaPosition = s.delta;
    // Began and Ended take precedence over movement, so a press that also moved reports Began.
    t.phase = s.down ? TouchPhase::Began : s.up ? TouchPhase::Ended : s.delta == Vector2::zero ? TouchPhase::Stationary : TouchPhase::Moved;
    return t;
}

// keyDown is empty when no key is down, so an empty name would match without this guard.
bool Input::GetKeyDown(std::string_view key) { return !key.empty() && Read().keyDown == key; }
// A fed key is down for a single frame, so held and pressed are the same.
bool Input::GetKey(std::string_view key) { return GetKeyDown(key); }
bool Input::GetKeyUp(std::string_view key) { return !key.empty() && Read().keyUp == key; }
void Input::TapKey(std::string key) { Obtain().pendingKeys.push_back(std::move(key)); }

// Replays the queued events over the last snapshot without consuming them. With a press and a
// release both waiting, the answer is false.
bool Input::PointerHeldAfterFeed() {
    const PointerState* s = Find();
    if (!s) return false;
    bool held = s->held;
    for (const FeedEvent& e : s->pending) {
        if (e.kind == FeedKind::Press) held = true;
        if (e.kind == FeedKind::Release) held = false;
    }
    return held;
}

}  // namespace engine
