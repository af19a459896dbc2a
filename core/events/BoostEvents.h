#pragma once
// Bus keys of the boosts; the payload is the BoostType. Nobody subscribes, so every message stays in
// the replay store until the application ends.
#include <string_view>

class BoostEvents {
public:
    BoostEvents() = delete;
    static constexpr std::string_view ON_BOOST_STARTED = "boost_events.on_boost_started";
    static constexpr std::string_view ON_BOOST_ENDED = "boost_events.on_boost_ended";
};
