#pragma once
// A callable paired with the name of the method it calls, for watchers that report calls by name.
// C++ cannot read a method's name from a callable, so call sites name it, most simply with
// ZELTA_METHOD(Init) inside a member (a call of this->Init) or ZELTA_METHOD(loader.Load).
#include <string_view>
#include <utility>

namespace Zelta::Game::Utils {

template <class F>
struct MethodRef {
    std::string_view methodName;
    F action;

    // The bare method name: what follows the last '.', "->" or "::" of the written call.
    constexpr std::string_view BareName() const {
        size_t cut = methodName.find_last_of(".>:");
        return cut == std::string_view::npos ? methodName : methodName.substr(cut + 1);
    }
};

template <class F>
MethodRef(std::string_view, F) -> MethodRef<F>;

}  // namespace Zelta::Game::Utils

// {"Init", a call of Init(...)} with whatever arguments the watcher passes on.
#define ZELTA_METHOD(method)                                                                   \
    ::Zelta::Game::Utils::MethodRef {                                                          \
        std::string_view(#method), [&](auto&&... zeltaArgs) -> decltype(auto) {               \
            return method(std::forward<decltype(zeltaArgs)>(zeltaArgs)...);                    \
        }                                                                                      \
    }
