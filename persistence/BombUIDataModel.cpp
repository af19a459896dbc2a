/*
 * Expands one key list into a registry with a field for each key and a static accessor for each
 * field. The first accessor call, or EnsureCreated, builds the whole registry.
 */
#include "persistence/BombUIDataModel.h"

#include "persistence/DefaultValues.h"
#include "persistence/LazyRegistry.h"

namespace ZeltaSDK {

using namespace Defaults;

struct BombUIDataModel::Registry {
// The field's name is also passed on as text, so renaming an entry in the list changes that text
// too.
#define ZELTA_BOMB_FIELD(Form, Name, Default) Form Name{Default, #Name};
    ZELTA_BOMB_KEYS(ZELTA_BOMB_FIELD)
#undef ZELTA_BOMB_FIELD
};

BombUIDataModel::Registry& BombUIDataModel::Instance() { return LazyRegistry<Registry>::Get(); }

#define ZELTA_BOMB_ACCESSOR(Form, Name, Default) \
    Form& BombUIDataModel::Name() { return Instance().Name; }
ZELTA_BOMB_KEYS(ZELTA_BOMB_ACCESSOR)
#undef ZELTA_BOMB_ACCESSOR

void BombUIDataModel::EnsureCreated() { Instance(); }
void BombUIDataModel::ResetForTests() { LazyRegistry<Registry>::Reset(); }

}  // namespace ZeltaSDK
