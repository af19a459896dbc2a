/*
 * Builds the race registry from its key list and routes the accessors to it. The clock is read
 * once per registry.
 */
#include "persistence/RaceEventDataModel.h"

#include "persistence/DefaultValues.h"
#include "persistence/LazyRegistry.h"

namespace ZeltaSDK {

using namespace Defaults;

struct RaceEventDataModel::Registry {
    // Must stay above the fields: members are initialised in declaration order, and
    // RaceLastEnterTime copies this value.
    const engine::DateTime now = engine::DateTime::Now();
#define ZELTA_RACE_FIELD(Form, Name, Default) Form Name{Default, #Name};
    ZELTA_RACE_KEYS(ZELTA_RACE_FIELD)
#undef ZELTA_RACE_FIELD
};

RaceEventDataModel::Registry& RaceEventDataModel::Instance() { return LazyRegistry<Registry>::Get(); }

#define ZELTA_RACE_ACCESSOR(Form, Name, Default) \
    Form& RaceEventDataModel::Name() { return Instance().Name; }
ZELTA_RACE_KEYS(ZELTA_RACE_ACCESSOR)
#undef ZELTA_RACE_ACCESSOR

void RaceEventDataModel::EnsureCreated() { Instance(); }
void RaceEventDataModel::ResetForTests() { LazyRegistry<Registry>::Reset(); }

}  // namespace ZeltaSDK
