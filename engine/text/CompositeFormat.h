#pragma once
// Composite formatting: "{index[,alignment][:format]}" items replaced by the arguments' text forms,
// "{{" and "}}" for literal braces. A malformed template or an item without an argument throws
// FormatError.
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FormatArg.h"

namespace engine {

class CultureInfo;

class CompositeFormat {
public:
    CompositeFormat() = delete;
    static std::string Format(std::string_view format, const std::vector<FormatArg>& args, const CultureInfo& culture);
    // In the device culture.
    static std::string Format(std::string_view format, const std::vector<FormatArg>& args);
};

}  // namespace engine
