#pragma once
// A link a builder must set (an editor-set field, a manager the flow must have placed), read so that
// its absence is loud: the first miss at each call site logs an error naming the link and the path of
// the object that expected it; every miss answers null, so the caller still skips its work. Fields
// that are optional by design keep a plain null check.
#include <source_location>
#include <string_view>

#include "engine/objects/Ref.h"

namespace engine {

class Object;

// Every line Expect logs starts with this, so tests and log readers can pick them out.
inline constexpr std::string_view kMissingLinkLog = "Missing link: ";

namespace expect_detail {
void ReportMissing(std::string_view link, const Object* owner, const std::source_location& site);
}

// `link` names the field or lookup ("FenceGameManager.uiManager"); `owner` is the component (or game
// object) that needs it, for the path in the log line.
template <class T>
T* Expect(const Ref<T>& ref, std::string_view link, const Object* owner = nullptr,
          std::source_location site = std::source_location::current()) {
    if (T* target = ref.Get()) return target;
    expect_detail::ReportMissing(link, owner, site);
    return nullptr;
}

// The same for a lookup that answers a plain pointer (a manager's static instance).
template <class T>
T* Expect(T* target, std::string_view link, const Object* owner = nullptr,
          std::source_location site = std::source_location::current()) {
    if (target) return target;
    expect_detail::ReportMissing(link, owner, site);
    return nullptr;
}

// Forgets which call sites have spoken; the tests' process reset calls it.
void ResetExpectSites();

}  // namespace engine
