/*
 * Declares the island map's persisted values from a single key list, which the source file expands
 * again for storage and accessors. Callers get a reference to the live value, not a copy.
 */
#pragma once
// The island-building map.
// Made whole on the first use of any member, separately from DataModel.
#include "persistence/DataManipulation.h"
#include "persistence/ZeltaData.h"
#include "persistence/ZeltaDataArray.h"
#include "persistence/ZeltaDataArray2D.h"

// IslandShowState starts as 6 separate rows of 5 and IslandState as 6 values; keep the two counts
// of 6 in step.
#define ZELTA_ISLAND_KEYS(X) \
    X(ZeltaBool, IsHoldTutorialShowed, false)                                          \
    X(ZeltaBool, IsMainTutorialShowed, false)                                          \
    X(ZeltaInt, CurrentIslandIndex, 0)                                                 \
    X(ZeltaInt, CurrentAreaIndex, 0)                                                   \
    X(ZeltaInt, CurrentAreaPriceGiven, 0)                                              \
    X(ZeltaBool2DArray, IslandShowState, (RepeatRows(6, Repeat(5, false))))            \
    X(ZeltaBoolArray, IslandState, Repeat(6, false))

namespace ZeltaSDK {

class IslandDataModel : public DataManipulation {
public:
#define ZELTA_ISLAND_DECLARE(Form, Name, Default) static Form& Name();
    ZELTA_ISLAND_KEYS(ZELTA_ISLAND_DECLARE)
#undef ZELTA_ISLAND_DECLARE

    static void EnsureCreated();
    static void ResetForTests();

private:
    // Left incomplete here, so the default builders are needed just in the source file.
    struct Registry;
    static Registry& Instance();
};

}  // namespace ZeltaSDK
