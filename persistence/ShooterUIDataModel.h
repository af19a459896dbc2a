#pragma once
// The stadium operation and its mission list.
// Made whole on the first use of any member, separately from DataModel.
#include "persistence/DataManipulation.h"
#include "persistence/ZeltaData.h"
#include "persistence/ZeltaDataArray.h"
#include "persistence/ZeltaDataArray2D.h"

#define ZELTA_SHOOTER_KEYS(X) \
    X(ZeltaInt, StadCurrentMissionIndex, 0)                                            \
    X(ZeltaInt, StadMissionShowLevelIndex, 2)                                          \
    X(ZeltaBool, StadMissionIsFree, false)                                             \
    X(ZeltaInt, StadiumJamSubLevelIndex, 0)

namespace ZeltaSDK {

class ShooterUIDataModel : public DataManipulation {
public:
#define ZELTA_SHOOTER_DECLARE(Form, Name, Default) static Form& Name();
    ZELTA_SHOOTER_KEYS(ZELTA_SHOOTER_DECLARE)
#undef ZELTA_SHOOTER_DECLARE

    static void EnsureCreated();
    static void ResetForTests();

private:
    struct Registry;
    static Registry& Instance();
};

}  // namespace ZeltaSDK
