#pragma once
// What one sub-level shows around its grid: the stadium, the court, dark squares, column letters
// and row numbers.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/stadium/stadium_jam/Needs.h"

class StadiumJamEnvironmentSet;

class StadiumJamEnvironmentGet : public engine::Behaviour {
public:
    engine::Ref<StadiumJamEnvironmentSet> environmentSet;
    Needs stadium;
    Needs court;
    Needs emptySpaces;
    Needs words;
    Needs numbers;

    void GetEnvirontments();
};
