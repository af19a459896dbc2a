#pragma once
// A packaged text resource: its name (the file name without extension) and its whole text.
#include <string>

namespace engine {

struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace engine
