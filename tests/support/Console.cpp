/*
 * Cuts single answers out of a run's console output by plain text search. An answer starts at the
 * echoed `screen` command and ends before the next prompt at the start of a line.
 */
#include "support/Console.h"

namespace zelta::testsupport {

namespace {
constexpr const char* kScreenCommand = "> screen\n";
}

std::string Screen(const std::string& out, int n) {
    size_t at = std::string::npos;
    for (int i = 0; i < n; ++i) {
        // Later rounds resume one character past the previous match, or the same command would be
        // found again.
        at = out.find(kScreenCommand, at == std::string::npos ? 0 : at + 1);
        if (at == std::string::npos) return {};
    }
    const size_t end = out.find("\n> ", at + 1);
    return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

int ScreenCount(const std::string& out) {
    int n = 0;
    for (size_t at = out.find(kScreenCommand); at != std::string::npos; at = out.find(kScreenCommand, at + 1)) ++n;
    return n;
}

std::string LastScreen(const std::string& out) {
    const size_t at = out.rfind(kScreenCommand);
    return at == std::string::npos ? std::string() : out.substr(at);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string Section(const std::string& screen, const std::string& name) {
    const size_t at = screen.find("panel " + name);
    if (at == std::string::npos) return "<none>";
    const size_t text = screen.find("text \"", at);
    // The 6 is the length of `text "`, so the result runs from after the opening quote to before
    // the closing one.
    return screen.substr(text + 6, screen.find('"', text + 6) - text - 6);
}

}  // namespace zelta::testsupport
