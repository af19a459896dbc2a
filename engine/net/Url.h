#pragma once
// Absolute addresses: scheme://host[:port][/path][?query][#fragment]. Enough to tell a well-formed
// absolute address from anything else before a request is made.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Url {
    std::string scheme;  // lower case
    std::string host;
    int port = -1;       // -1 when not given
    std::string pathAndQuery;

    // Absent for relative addresses, white space or control characters, an empty host or a bad port.
    static std::optional<Url> Parse(std::string_view text);
    static bool IsWellFormedAbsolute(std::string_view text) { return Parse(text).has_value(); }
    // Well formed, and http or https.
    static bool IsHttp(std::string_view text);
    // Well formed, and https, or plain http to this machine's own loopback address (127.x.x.x or
    // [::1]) where nothing travels outside the device. Anything else in clear text is refused.
    static bool IsSecureHttp(std::string_view text);
};

}  // namespace engine
