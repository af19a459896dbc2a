// The console's command lines: each line's words and numbers read as the commands read theirs, then
// the line played through the host's own dispatch (one host, started once, at its loading scene and
// offline). A line whose numbers ask for more than a few frames is only read, never run: its range
// check is the path under test, not the frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "app/ConsoleInput.h"
#include "app/ConsoleText.h"
#include "app/Host.h"
#include "app/HostOptions.h"

namespace {

using zelta::host::ConsoleInput;
using Read = ConsoleInput::Read;

constexpr int kMostFrames = 4;

std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The frames the line's count would run, as its command reads the count; 0 when it runs none.
int64_t FramesAsked(const std::vector<std::string>& words, std::ostream& out) {
    const std::string& cmd = words[0];
    if (cmd == "frames" && words.size() == 2) {
        int n = 0;
        if (ConsoleInput::WholeNumber("frames", words[1], 0, std::numeric_limits<int32_t>::max(), n, out) != Read::Ok)
            return 0;
        if (n < 0) __builtin_trap();
        return n;
    }
    const size_t secondsAt = cmd == "wait" || cmd == "hold" ? 1 : cmd == "drag" ? 5 : 0;
    if (secondsAt == 0 || words.size() != secondsAt + 1) return 0;
    double seconds = 0;
    if (ConsoleInput::Seconds(cmd, words[secondsAt], seconds, out) != Read::Ok) return 0;
    if (!(seconds >= 0)) __builtin_trap();
    const int frames = ConsoleInput::FramesFor(seconds);
    if (frames < 1) __builtin_trap();
    return frames;
}

// Made once and never destroyed: the host's own main ends it before the process exits, while here
// the process-wide engine state it leans on may already be gone when static objects die.
zelta::host::Host& TheHost(std::ostream& out) {
    static zelta::host::Host* host = [&] {
        zelta::host::HostOptions options;
        options.fixedStep = true;
        options.offline = true;
        options.now = "2026-03-01T10:00:00Z";
        options.dataDir = std::filesystem::temp_directory_path() / ("zelta-fuzz-console-" + std::to_string(getpid()));
        return new zelta::host::Host(options, out);
    }();
    return *host;
}

// Commands that would take the host away from where every run starts (another scene, the
// network's replies, the end of the game).
const std::set<std::string, std::less<>> kLeft = {"load", "unload", "network", "quit", "crash", "play"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::ostringstream out;
    zelta::host::Host& host = TheHost(out);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        out.str("");
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        (void)zelta::host::ConsoleText::Escape(line);
        (void)ConsoleInput::Echo(words, std::string(line));
        if (kLeft.count(words[0]) || FramesAsked(words, out) > kMostFrames) continue;
        if (host.Execute(line) != zelta::host::Host::Outcome::Continue) std::abort();
    }
    return 0;
}
