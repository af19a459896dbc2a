#pragma once
// Messages from the platform to a scene object by name: the native side knows only an object's name,
// a method name and one text argument. Components register a handler per method name; Send finds the
// first active root object of that name in the loaded scenes (the keep-alive scene last) and calls
// every handler its components registered for the method, in registration order; a handler that
// throws is logged with its component and the others still run. A handler lives as
// long as its component. Main thread only: platform code on another thread posts through MainThread.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Component;

class ObjectMessages {
public:
    using Handler = std::function<void(const std::string& argument)>;

    static void AddHandler(Component& owner, std::string methodName, Handler handler);
    static void RemoveHandlers(const Component& owner);

    // True when at least one handler ran. No object, or no handler for the method on it, is a
    // warning naming both.
    static bool Send(std::string_view objectName, std::string_view methodName, const std::string& argument);

    static void ResetForTests();
};

}  // namespace engine
