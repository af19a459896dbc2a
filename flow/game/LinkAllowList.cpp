/*
 * Decides whether a web address may be used as a link, by its scheme, its authority part and its
 * host. IsAllowed compares the lower-cased host with the list that Hosts reads from the settings.
 * That list is read again for each address that gets this far, so no state is shared between
 * calls, and an empty list refuses every address.
 */
#include "flow/game/LinkAllowList.h"

#include <algorithm>
#include <cctype>

#include "engine/net/Url.h"
#include "persistence/ContentSettings.h"

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // A view into the caller's text, valid only as long as that text lives.
    return text;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::vector<std::string> LinkAllowList::Hosts() {
    const std::string setting = ZeltaSDK::ContentSettings::Text("Links.json", "RemoteLinkHosts");
    std::vector<std::string> hosts;
    size_t start = 0;
    // Empty items are dropped: "one, ,Two" gives "one" and "two".
    while (start <= setting.size()) {
        const size_t comma = std::min(setting.find(',', start), setting.size());
        const std::string_view host = Trim(std::string_view(setting).substr(start, comma - start));
        if (!host.empty()) hosts.push_back(Lower(host));
        start = comma + 1;
    }
    return hosts;
}

bool LinkAllowList::IsAllowed(std::string_view url) {
    const auto parsed = engine::Url::Parse(url);
    if (!parsed || parsed->scheme != "https") return false;
    // "https://trusted.example@elsewhere.example" would open elsewhere: no user information at all.
    const std::string_view rest = url.substr(url.find("://") + 3);
    // Only the part before the first slash, question mark or hash is searched, so an "@" in a path
    // is accepted.
    if (rest.substr(0, rest.find_first_of("/?#")).find('@') != std::string_view::npos) return false;
    const std::string host = Lower(parsed->host);
    // The added dot keeps "notexample.com" from passing as a subdomain of "example.com".
    for (const std::string& allowed : Hosts())
        if (host == allowed || EndsWith(host, "." + allowed)) return true;
    return false;
}
