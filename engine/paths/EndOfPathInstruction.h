#pragma once

namespace engine {

// What a distance past either end of an open path means: wrap round (Loop), come back (Reverse), or
// stay at the end (Stop). Negative distances count back from the start the same way.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

}  // namespace engine
