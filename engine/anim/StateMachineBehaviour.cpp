/*
 * Keeps one table of factories by name, filled by Register, where a repeated name replaces the
 * earlier factory, and read by Create.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Factories() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void StateMachineBehaviour::Register(std::string name, Factory factory) { Factories()[std::move(name)] = std::move(factory); }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name) {
    auto it = Factories().find(name);
    // Calling an empty std::function would throw, so one yields null just as an unknown name does.
    return it == Factories().end() || !it->second ? nullptr : it->second();
}

}  // namespace engine
