/*
 * Keeps the clipboard text and its write flag in one function-local static, created on first use.
 */
#include "engine/device/Clipboard.h"

namespace engine {

namespace {
struct State {
    std::string text;
    bool writable = true;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void Clipboard::SetText(std::string text) {
    if (!S().writable) return;
    S().text = std::move(text);
}

// The reference stays bound to the stored string, so later writes show through it.
const std::string& Clipboard::Text() { return S().text; }

void Clipboard::SetWritable(bool writable) { S().writable = writable; }

void Clipboard::ResetForTests() { S() = State{}; }

}  // namespace engine
