/*
 * Expands the island key list into registry fields and again into the accessors returning them, so
 * one list entry yields both.
 */
#include "persistence/IslandDataModel.h"

#include "persistence/DefaultValues.h"
#include "persistence/LazyRegistry.h"

namespace ZeltaSDK {

using namespace Defaults;

struct IslandDataModel::Registry {
// The field name is also the stored key, so renaming an entry changes its key.
#define ZELTA_ISLAND_FIELD(Form, Name, Default) Form Name{Default, #Name};
    ZELTA_ISLAND_KEYS(ZELTA_ISLAND_FIELD)
#undef ZELTA_ISLAND_FIELD
};

IslandDataModel::Registry& IslandDataModel::Instance() { return LazyRegistry<Registry>::Get(); }

#define ZELTA_ISLAND_ACCESSOR(Form, Name, Default) \
    Form& IslandDataModel::Name() { return Instance().Name; }
ZELTA_ISLAND_KEYS(ZELTA_ISLAND_ACCESSOR)
#undef ZELTA_ISLAND_ACCESSOR

void IslandDataModel::EnsureCreated() { Instance(); }
void IslandDataModel::ResetForTests() { LazyRegistry<Registry>::Reset(); }

}  // namespace ZeltaSDK
