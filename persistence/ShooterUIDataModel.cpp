/*
 * Gives the stadium key list its storage and accessors, both generated from the same entries. The
 * first accessor call or EnsureCreated builds the registry.
 */
#include "persistence/ShooterUIDataModel.h"

#include "persistence/DefaultValues.h"
#include "persistence/LazyRegistry.h"

namespace ZeltaSDK {

using namespace Defaults;

struct ShooterUIDataModel::Registry {
#define ZELTA_SHOOTER_FIELD(Form, Name, Default) Form Name{Default, #Name};
    ZELTA_SHOOTER_KEYS(ZELTA_SHOOTER_FIELD)
#undef ZELTA_SHOOTER_FIELD
};

ShooterUIDataModel::Registry& ShooterUIDataModel::Instance() { return LazyRegistry<Registry>::Get(); }

#define ZELTA_SHOOTER_ACCESSOR(Form, Name, Default) \
    Form& ShooterUIDataModel::Name() { return Instance().Name; }
ZELTA_SHOOTER_KEYS(ZELTA_SHOOTER_ACCESSOR)
#undef ZELTA_SHOOTER_ACCESSOR

void ShooterUIDataModel::EnsureCreated() { Instance(); }
// Destroys the registry, so references obtained from accessors before this call must not be used
// afterwards.
void ShooterUIDataModel::ResetForTests() { LazyRegistry<Registry>::Reset(); }

}  // namespace ZeltaSDK
