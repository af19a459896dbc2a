#pragma once
// The reason phrases of HTTP status codes ("Unauthorized" for 401).
#include <string>
#include <string_view>

namespace engine {

class HttpStatus {
public:
    // Empty for codes without a registered phrase.
    static std::string_view Name(long code);
    // "HTTP/1.1 401 Unauthorized": the error text of a request that ended with an error status.
    static std::string ErrorText(long code);
};

}  // namespace engine
