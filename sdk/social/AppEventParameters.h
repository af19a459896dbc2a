#pragma once
// The parameters of one social-network app event: each a text, a whole number or a real number.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace sdk::social {

using AppEventValue = std::variant<std::string, int32_t, double>;
using AppEventParameters = std::map<std::string, AppEventValue>;

}  // namespace sdk::social
