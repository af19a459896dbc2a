/*
 * Expands one key list twice, into the registry's fields and their accessors, so the two cannot
 * drift apart.
 */
#include "minigames/stadium/fence/FencePushData.h"

#include "persistence/LazyRegistry.h"

struct FencePushData::Registry {
// The field name doubles as the storage key, so renaming an entry abandons its saved value.
#define ZELTA_FENCE_FIELD(Form, Name) ZeltaSDK::Form Name{0, #Name};
    ZELTA_FENCE_KEYS(ZELTA_FENCE_FIELD)
#undef ZELTA_FENCE_FIELD
};

FencePushData::Registry& FencePushData::Instance() { return ZeltaSDK::LazyRegistry<Registry>::Get(); }

#define ZELTA_FENCE_ACCESSOR(Form, Name) \
    ZeltaSDK::Form& FencePushData::Name() { return Instance().Name; }
ZELTA_FENCE_KEYS(ZELTA_FENCE_ACCESSOR)
#undef ZELTA_FENCE_ACCESSOR

void FencePushData::EnsureCreated() { Instance(); }
void FencePushData::ResetForTests() { ZeltaSDK::LazyRegistry<Registry>::Reset(); }
