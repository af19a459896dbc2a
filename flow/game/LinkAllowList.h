#pragma once
// Which web addresses the remote configuration may put behind the game's link buttons (social
// pages, privacy policy, terms of use, cross-promotion): absolute https addresses, without user
// information, to a host of the setting "RemoteLinkHosts" in content/Settings/Links.json (a
// comma-separated list; a host also covers its subdomains). Anything else keeps the stored link.
#include <string>
#include <string_view>
#include <vector>

class LinkAllowList {
public:
    static bool IsAllowed(std::string_view url);
    // The allowed hosts, trimmed and in lower case; empty when the setting is missing.
    static std::vector<std::string> Hosts();
};
