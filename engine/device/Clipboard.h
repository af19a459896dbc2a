#pragma once
// The system clipboard. A write may fail (no clipboard service, a device that refuses it); the
// failure is silent, as on the platforms, and the clipboard keeps what it held. Main thread only.
#include <string>

namespace engine {

class Clipboard {
public:
    // Puts the text on the clipboard when the platform allows it; never throws.
    static void SetText(std::string text);
    // What the clipboard holds; empty when nothing was put there.
    static const std::string& Text();

    // Whether the platform accepts writes (the host and tests switch it).
    static void SetWritable(bool writable);
    // An empty, writable clipboard.
    static void ResetForTests();
};

}  // namespace engine
