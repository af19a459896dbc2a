#pragma once
// The primary pointer as the game reads it: pressed this frame, held, released this frame, position
// in pixels (origin bottom-left) and the movement since the last frame. The host or a test feeds it
// between frames; the snapshot is taken once a frame at the input stage, so every reader in a frame
// sees the same values. In the press frame "held" is true, in the release frame it is false.
//
// A press and a release fed before one frame are not merged: the press shows in the next frame and
// the release in the one after, so a quick tap is never lost.
//
// The primary pointer is also the first touch (a phone has no mouse): touchCount is 1 from the press
// frame through the release frame. Keys are named ("escape", "space", "a"); a fed key is down for one
// frame and up in the next.
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Button 0 is the primary pointer; other buttons read as never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels from the bottom-left corner; z is 0.
    static Vector3 mousePosition();
    // Pixels moved since the previous frame's snapshot.
    static Vector2 pointerDelta();

    // Pixels the "Mouse X" and "Mouse Y" axes give per pixel the pointer moved this frame.
    static constexpr float kMouseAxisPerPixel = 0.1f;
    // "Mouse X", "Mouse Y": the pointer's movement this frame times kMouseAxisPerPixel; 0 for other names.
    static float GetAxis(std::string_view axisName);

    static int touchCount();
    // Index 0 is the primary pointer; IndexOutOfRange past touchCount.
    static Touch GetTouch(int index);

    static bool GetKeyDown(std::string_view key);
    static bool GetKey(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    // Feeds a key press: down in the next frame, up in the one after.
    static void TapKey(std::string key);
    // Whether the pointer is held now, counting what has been fed but not yet seen by a frame.
    static bool PointerHeldAfterFeed();

    // Feeding, from the host or a test, between frames.
    static void PressPointer(Vector2 pixels);
    static void MovePointer(Vector2 pixels);
    static void ReleasePointer();

    // Takes this frame's snapshot if it has not been taken yet. The input-stage systems that read the
    // pointer (pointer events on colliders) call it so they never see the previous frame's values.
    static void EnsureSnapshot();
};

}  // namespace engine
