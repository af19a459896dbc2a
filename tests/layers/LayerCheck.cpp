// Guards the layers: engine <- sdk <- persistence <- core <- game <- app. Reads every `#include "..."`
// of the sources under a root and names, by file and line, each include that reaches up into a higher
// layer. With --hooks DIR it also names every call of a reset hook in the test files under DIR outside
// DIR/support: process-wide state is reset in one place, the test world, so a test that lists hooks
// again would drift from it. A fixture that must drop one service's state between its own cases
// calls the part of that reset which tests/support names for it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layer of each top folder; the game's areas share one.
const std::map<std::string, int> kLayers = {
    {"engine", 0},   {"sdk", 1},      {"persistence", 2}, {"core", 3},      {"services", 4},
    {"flow", 4},     {"progression", 4}, {"liveops", 4},  {"minigames", 4}, {"app", 5},
};
const char* const kLayerNames[] = {"engine", "sdk", "persistence", "core", "game", "app"};

bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".ipp";
}

std::vector<fs::path> SourcesUnder(const fs::path& dir) {
    std::vector<fs::path> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

int LayerOf(const std::string& relativePath) {
    const auto slash = relativePath.find('/');
    if (slash == std::string::npos) return -1;
    auto it = kLayers.find(relativePath.substr(0, slash));
    return it == kLayers.end() ? -1 : it->second;
}

int CheckLayers(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    int faults = 0;
    for (const auto& [folder, layer] : kLayers) {
        for (const auto& file : SourcesUnder(root / folder)) {
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const int target = LayerOf(m[1].str());
                if (target <= layer) continue;
                std::cout << fs::relative(file, root).generic_string() << ":" << number << ": " << kLayerNames[layer]
                          << " includes \"" << m[1].str() << "\" of the higher layer " << kLayerNames[target] << "\n";
                ++faults;
            }
        }
    }
    return faults;
}

int CheckResetHooks(const fs::path& tests) {
    static const std::regex hook(R"(\b(ResetForTests|ResetForTesting|ResetConsentForTests)\s*\()");
    int faults = 0;
    for (const auto& file : SourcesUnder(tests)) {
        const std::string relative = fs::relative(file, tests).generic_string();
        if (relative.rfind("support/", 0) == 0 || relative.rfind("layers/", 0) == 0) continue;
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, hook)) continue;
            std::cout << "tests/" << relative << ":" << number << ": calls the reset hook " << m[1].str()
                      << "; process-wide state is reset by engine::testing::ResetProcessState\n";
            ++faults;
        }
    }
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--hooks")) {
        std::cerr << "usage: layer_check ROOT [--hooks TESTS_DIR]\n";
        return 2;
    }
    const fs::path root = argv[1];
    if (!fs::is_directory(root)) {
        std::cerr << "layer_check: " << root << " is not a folder\n";
        return 2;
    }
    int faults = CheckLayers(root);
    if (argc == 4) faults += CheckResetHooks(argv[3]);
    if (faults) {
        std::cout << faults << " fault(s)\n";
        return 1;
    }
    std::cout << "layers kept\n";
    return 0;
}
