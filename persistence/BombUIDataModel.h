#pragma once
// The bus-escape operation and its mission list.
// Made whole on the first use of any member, separately from DataModel.
#include "persistence/DataManipulation.h"
#include "persistence/ZeltaData.h"
#include "persistence/ZeltaDataArray.h"
#include "persistence/ZeltaDataArray2D.h"

#define ZELTA_BOMB_KEYS(X) \
    X(ZeltaInt, BusCurrentMissionIndex, 0)                                             \
    X(ZeltaInt, BusMissionShowLevelIndex, 2)                                           \
    X(ZeltaBool, BusMissionIsFree, false)

namespace ZeltaSDK {

class BombUIDataModel : public DataManipulation {
public:
#define ZELTA_BOMB_DECLARE(Form, Name, Default) static Form& Name();
    ZELTA_BOMB_KEYS(ZELTA_BOMB_DECLARE)
#undef ZELTA_BOMB_DECLARE

    static void EnsureCreated();
    static void ResetForTests();

private:
    struct Registry;
    static Registry& Instance();
};

}  // namespace ZeltaSDK
