#pragma once
// Reading a whole file as the tests compare it: bytes as stored, empty when the file is missing.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zelta::testsupport {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace zelta::testsupport
