/*
 * Declares the persisted state of the bot race through one key list, expanded here into static
 * accessors and in the source file into the fields behind them. The scalar entries hold the race's
 * flags, counts and indexes, and the array entries hold per-bot tables. Accessors return
 * references into a shared registry, so a change made through one caller is seen by the others.
 */
#pragma once
// The level race against bots. `now` is the device's local time when the registry is made.
// Made whole on the first use of any member, separately from DataModel.
#include "persistence/DataManipulation.h"
#include "persistence/ZeltaData.h"
#include "persistence/ZeltaDataArray.h"
#include "persistence/ZeltaDataArray2D.h"

// The `now` default names a member of the registry, so this list expands into fields only where
// such a name exists. BotAimValues has 5 rows of 15 numbers, matching the 5 entries of
// BotCurrentIndex. Its rows are separate copies, so changing one bot's row leaves the other four
// alone. BotCharacters has 3 rows, also 15 long.
#define ZELTA_RACE_KEYS(X) \
    X(ZeltaDateTime, RaceLastEnterTime, now)                                           \
    X(ZeltaBool, RaceEventStarted, false)                                              \
    X(ZeltaBool, RaceEventFinished, false)                                             \
    X(ZeltaBool, IsJoinedRace, false)                                                  \
    X(ZeltaBool, IsRewardTaken, true)                                                  \
    X(ZeltaInt, AimedLevelCount, 15)                                                   \
    X(ZeltaInt, PlayedLevelCount, 0)                                                   \
    X(ZeltaInt, CheckCount, 5)                                                         \
    X(ZeltaInt, CheckCurrentCount, 0)                                                  \
    X(ZeltaInt, YouIndex, 0)                                                           \
    X(ZeltaInt, RaceIndex, 0)                                                          \
    X(ZeltaInt2DArray, BotAimValues,                                                   \
      (RepeatRows(5, Ints({1, 20, 45, 89, 120, 340, 560, 760, 1000, 1200, 1300, 1400, 1500, 1600, 2000})))) \
    X(ZeltaIntArray, BotCurrentIndex, Repeat(5, 0))                                    \
    X(ZeltaInt2DArray, BotCharacters, (IntRows({{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2},  \
                                                {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},  \
                                                {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}})))

namespace ZeltaSDK {

class RaceEventDataModel : public DataManipulation {
public:
#define ZELTA_RACE_DECLARE(Form, Name, Default) static Form& Name();
    ZELTA_RACE_KEYS(ZELTA_RACE_DECLARE)
#undef ZELTA_RACE_DECLARE

    static void EnsureCreated();
    static void ResetForTests();

private:
    struct Registry;
    static Registry& Instance();
};

}  // namespace ZeltaSDK
