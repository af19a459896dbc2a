#pragma once
// Bus keys of level loading. The nested classes are keys of the typed channel: the class itself is
// the key, so they carry nothing.
#include <string>

namespace Zelta::Events {

class LevelEvents {
public:
    LevelEvents() = delete;
    static inline const std::string ON_LEVEL_LOADED = "level_events.on_level_loaded";

    class OnLevelLoad {};
    class OnLevelLoadCenter {};
    class OnLevelUnloadCenter {};
    class OnLevelUnload {};
};

}  // namespace Zelta::Events
