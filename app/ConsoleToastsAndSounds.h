#pragma once
// What the player hears and the toasts that flash by, for the console: a "toast: TEXT" line when a
// toast appears, the toasts on screen for `screen`, a "notification: TITLE | BODY | at TIME (ID)"
// line as each local notification is scheduled, and with --sounds a "sound: NAME" line as each
// sound starts.
#include <iosfwd>

namespace zelta::host {

class ConsoleToastsAndSounds {
public:
    // Prints toasts as they appear, and sounds as they start when `sounds` is set, on `out`; texts
    // drawn for the terminal as every console text is (colours only when `colour`).
    static void Install(std::ostream& out, bool sounds, bool colour);
    static void Uninstall();
    // One "toast: TEXT" line per toast on screen now.
    static void PrintOnScreen(std::ostream& out, bool colour);
};

}  // namespace zelta::host
