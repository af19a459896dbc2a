#pragma once
// Why an update or the consent form failed.
#include <cstdint>
#include <string>

namespace sdk::consent {

struct FormError {
    int32_t errorCode = 0;
    std::string message;
};

}  // namespace sdk::consent
