#pragma once
// On a man's animator object: the wanted person he is, reported when he is arrested after a fight.
#include "engine/objects/Behaviour.h"
#include "progression/WantedPersonEnum.h"

class XrayKabinWanted : public engine::Behaviour {
public:
    WantedPersonEnum wantedPerson = WantedPersonEnum{};
};
