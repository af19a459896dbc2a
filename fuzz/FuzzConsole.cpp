// The console's command line: words split as the host splits them, each number read as the
// commands read theirs.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/ConsoleInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) return 0;
    std::ostringstream out;
    for (const std::string& word : words) {
        int whole = 0;
        double seconds = 0;
        using Read = zelta::host::ConsoleInput::Read;
        if (zelta::host::ConsoleInput::WholeNumber("frames", word, 0, std::numeric_limits<int32_t>::max(), whole, out) ==
                Read::Ok &&
            whole < 0)
            __builtin_trap();
        if (zelta::host::ConsoleInput::Seconds("wait", word, seconds, out) == Read::Ok)
            (void)zelta::host::ConsoleInput::FramesFor(seconds);
    }
    (void)zelta::host::ConsoleInput::Handles(words[0]);
    return 0;
}
