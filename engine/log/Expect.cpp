/*
 * Logs an absent link once for each place in the code that asks for it. ReportMissing records the
 * call site in a process-wide set, and only a new site goes on to build the line and pass it to
 * Debug::LogError. ResetExpectSites empties that set, after which the same sites log again.
 */
#include "engine/log/Expect.h"

#include <set>
#include <string>
#include <tuple>

#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace engine {

namespace {

using Site = std::tuple<std::string, uint_least32_t, uint_least32_t>;

std::set<Site>& SpokenSites() {
    static std::set<Site> sites;
    return sites;
}

std::string OwnerPath(const Object* owner) {
    if (!owner) return "no owner";
    if (const auto* component = dynamic_cast<const Component*>(owner)) return component->gameObject().Path();
    if (const auto* object = dynamic_cast<const GameObject*>(owner)) return object->Path();
    return owner->name;
}

// The file's own name, not the build machine's path to it.
std::string_view FileName(const char* path) {
    const std::string_view full(path);
    const size_t slash = full.find_last_of('/');
    return slash == std::string_view::npos ? full : full.substr(slash + 1);
}

}  // namespace

namespace expect_detail {

void ReportMissing(std::string_view link, const Object* owner, const std::source_location& site) {
    // The owner is not part of the key: two objects missing a link at one call site give one line,
    // naming the first.
    if (!SpokenSites().emplace(site.file_name(), site.line(), site.column()).second) return;
    std::string line(kMissingLinkLog);
    line.append(link)
        .append(" is not set, expected by ")
        .append(OwnerPath(owner))
        .append(" (")
        .append(FileName(site.file_name()))
        .append(":")
        .append(std::to_string(site.line()))
        .append(")");
    Debug::LogError(line, owner);
}

}  // namespace expect_detail

void ResetExpectSites() { SpokenSites().clear(); }

}  // namespace engine
