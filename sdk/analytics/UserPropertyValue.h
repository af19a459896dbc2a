#pragma once
// A typed user property: a whole number, a bool, a text, a list of texts or a list of whole numbers.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sdk::analytics {

using UserPropertyValue = std::variant<int32_t, bool, std::string, std::vector<std::string>, std::vector<int32_t>>;

}  // namespace sdk::analytics
