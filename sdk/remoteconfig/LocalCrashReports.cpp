/*
 * Appends custom keys and log lines to one shared list, which preserves their order relative to
 * each other, and answers queries by scanning it.
 */
#include "sdk/remoteconfig/LocalCrashReports.h"

namespace sdk::remoteconfig {

void LocalCrashReports::SetCustomKey(const std::string& key, const std::string& value) {
    calls_.push_back({Call::Kind::CustomKey, key, value});
}

void LocalCrashReports::Log(const std::string& line) { calls_.push_back({Call::Kind::Line, {}, line}); }

// Searches from the newest entry back, so a key set to "1" and then "2" answers "2".
std::string LocalCrashReports::CustomKey(const std::string& key) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->kind == Call::Kind::CustomKey && it->key == key) return it->text;
    return {};
}

std::vector<std::string> LocalCrashReports::Lines() const {
    std::vector<std::string> out;
    for (const auto& c : calls_)
        if (c.kind == Call::Kind::Line) out.push_back(c.text);
    return out;
}

}  // namespace sdk::remoteconfig
