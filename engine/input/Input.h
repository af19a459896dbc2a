#pragma once
// The primary pointer as the game reads it: pressed this frame, held, released this frame, position
// in pixels (origin bottom-left) and the movement since the last frame. The host or a test feeds it
// between frames; the snapshot is taken once a frame at the input stage, so every reader in a frame
// sees the same values. In the press frame "held" is true, in the release frame it is false.
//
// A press and a release fed before one frame are not merged: the press shows in the next frame and
// the release in the one after, so a quick tap is never lost.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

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

    // Feeding, from the host or a test, between frames.
    static void PressPointer(Vector2 pixels);
    static void MovePointer(Vector2 pixels);
    static void ReleasePointer();

    // Takes this frame's snapshot if it has not been taken yet. The input-stage systems that read the
    // pointer (pointer events on colliders) call it so they never see the previous frame's values.
    static void EnsureSnapshot();
};

}  // namespace engine
