#pragma once
// The game manager. For now only the bus key of the skip-ticket change, which publisher and
// subscriber read from its instance.
#include <string>

#include "core/runtime/Singleton.h"

class GameManager : public Singleton<GameManager> {
public:
    const std::string OnSkipAdUpdatedEvent = "OnSkipAdUpdated";
};
