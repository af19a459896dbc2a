/*
 * Splits an absolute address into scheme, host, port and path, and gives nothing at the first
 * broken rule. Parse works inward over string views: scheme first, then the authority up to the
 * path, then host and port within that. IsHttp and IsSecureHttp parse first and judge the scheme
 * afterwards; for plain http the second also asks IsLoopback about the host.
 */
#include "engine/net/Url.h"

#include <cctype>

namespace engine {

std::optional<Url> Url::Parse(std::string_view text) {
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7F) return std::nullopt;
    size_t colon = text.find("://");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    Url url;
    for (size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return std::nullopt;
        url.scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    std::string_view rest = text.substr(colon + 3);
    size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    // The rest is kept from its first delimiter on, fragment included; an address that ends after
    // its authority gets "/".
    url.pathAndQuery = end == std::string_view::npos ? std::string("/") : std::string(rest.substr(end));
    // User information is dropped up to the last '@', so "a@b:80" goes on as "b:80".
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    std::string_view host = authority;
    std::string_view port;
    // A bracketed IPv6 host has colons of its own, so the port is looked for only after ']'. The
    // brackets stay in the host, the form IsLoopback compares.
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(0, close + 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            port = after.substr(1);
        }
    } else if (size_t p = authority.rfind(':'); p != std::string_view::npos) {
        host = authority.substr(0, p);
        port = authority.substr(p + 1);
    }
    if (host.empty()) return std::nullopt;
    url.host = std::string(host);
    // "host:" with nothing after the colon passes and leaves the port at -1.
    if (!port.empty()) {
        // Five digits reach 99999 at most, so the sum below cannot overflow an int before its
        // range check.
        if (port.size() > 5) return std::nullopt;
        int value = 0;
        for (char c : port) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (value > 65535) return std::nullopt;
        url.port = value;
    }
    return url;
}

namespace {

// A numeric loopback host: never a name, which the resolver could point anywhere.
bool IsLoopback(std::string_view host) {
    if (host == "[::1]") return true;
    if (host.substr(0, 4) != "127.") return false;
    int parts = 2;  // "127" and the one being read
    int digits = 0;
    for (char c : host.substr(4)) {
        if (c == '.') {
            if (digits == 0) return false;
            ++parts;
            digits = 0;
        } else if (std::isdigit(static_cast<unsigned char>(c)) && ++digits <= 3) {
        } else {
            return false;
        }
    }
    return parts == 4 && digits > 0;
}

}  // namespace

bool Url::IsSecureHttp(std::string_view text) {
    auto url = Parse(text);
    return url && (url->scheme == "https" || (url->scheme == "http" && IsLoopback(url->host)));
}

bool Url::IsHttp(std::string_view text) {
    auto url = Parse(text);
    return url && (url->scheme == "http" || url->scheme == "https");
}

}  // namespace engine
