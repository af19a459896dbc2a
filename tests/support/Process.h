#pragma once
// Runs the game host as a child process and captures what it prints.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TextFile.h"

namespace zelta::testsupport {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The built `zelta` and the source tree, as the build configured them.
std::filesystem::path HostExecutable();
std::filesystem::path SourceDir();

ProcessResult RunHost(const std::vector<std::string>& args, const std::string& stdinText = {});

}  // namespace zelta::testsupport
