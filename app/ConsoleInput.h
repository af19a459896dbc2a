#pragma once
// The console's pointer and keyboard commands, played through the engine's input and the UI event
// system exactly as a finger or a keyboard would:
//   tap PATH|TEXT            press and release at the element's centre (one frame each)
//   press X Y | release      put the finger down at a pixel, lift it (one frame each)
//   drag X1 Y1 X2 Y2 SECONDS press, move in a straight line over that time, release
//   hold SECONDS             keep the finger down where it is for that long, then lift it
//   type PATH TEXT           type into an input field and end the edit
//   select PATH N            pick option N of a drop-down
//   key K                    press and release a key ("escape" is the phone's back button)
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace zelta::host {

class ConsoleInput {
public:
    using RunFrames = std::function<void(int)>;

    using Words = std::vector<std::string>;

    // One command each, `words[0]` its name. False when the words do not fit (the console then
    // prints the command's usage line); a command that cannot be played says why on `out`.
    static bool Tap(const Words& words, std::ostream& out, const RunFrames& runFrames);
    static bool Press(const Words& words, std::ostream& out, const RunFrames& runFrames);
    static bool Release(const Words& words, std::ostream& out, const RunFrames& runFrames);
    static bool Drag(const Words& words, std::ostream& out, const RunFrames& runFrames);
    static bool Hold(const Words& words, std::ostream& out, const RunFrames& runFrames);
    static bool Type(const Words& words, std::ostream& out, const RunFrames& runFrames);
    static bool Select(const Words& words, std::ostream& out, const RunFrames& runFrames);
    static bool Key(const Words& words, std::ostream& out, const RunFrames& runFrames);
    // The command as the console echoes it: text typed into a secret field shows as bullets.
    static std::string Echo(const std::vector<std::string>& words, const std::string& line);

    // Frames of the host's 1/60 s step that make up `seconds` (at least one).
    static int FramesFor(double seconds);

    // The console's numbers, read as 64-bit and checked against their range before anything
    // uses them. A text that is no number gives NotANumber (the caller prints its usage line), one
    // out of range OutOfRange with the message said on `out`; either way nothing changes.
    enum class Read { Ok, NotANumber, OutOfRange };
    // A whole number from `min` to `max` (at most the 32-bit range).
    static Read WholeNumber(const std::string& what, const std::string& text, int64_t min, int64_t max, int& value,
                            std::ostream& out);
    // Seconds from 0 to the most the frame counter can run.
    static Read Seconds(const std::string& what, const std::string& text, double& value, std::ostream& out);
};

}  // namespace zelta::host
