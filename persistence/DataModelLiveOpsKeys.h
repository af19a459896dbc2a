#pragma once
// DataModel keys of the crime board, the captain narrator and tutorials, the first-time flow,
// quests and wanted posters, the league and the live-ops features: X(form, key, default), read as
// in DataModelEconomyKeys.h.

#define ZELTA_DATAMODEL_LIVEOPS_KEYS(X)                                                                 \
    /* Crime board */                                                                                   \
    X(ZeltaInt, CurrentCrimeLevel, 0)                                                                   \
    X(ZeltaInt, CurrentCaseLevel, 0)                                                                    \
    X(ZeltaInt, CurrentCaseUILevel, 0)                                                                  \
    X(ZeltaBool, CrimeBoardUnlocked, false)                                                             \
    X(ZeltaBool, CrimeBoardFinished, false)                                                             \
    X(ZeltaBoolArray, CrimeBoardPayedCase, Repeat(5, false))                                            \
    /* Captain narrator and tutorials */                                                                \
    X(ZeltaBool, IsCaptainShowedRoadMap, false)                                                         \
    X(ZeltaBool, IsCaptainShowedCrimeboard, false)                                                      \
    X(ZeltaBool, IsCaptainIslandFirstBuildOpened, true)                                                 \
    X(ZeltaBool, IsCaptainShowedIsland, true)                                                           \
    X(ZeltaBool, IsCaptainShowedIslandState, true)                                                      \
    X(ZeltaBoolArray, IsCaptainShowedLevels,                                                            \
      (Bools({false, false, true, true, false, true, true, false, false, false, false, false, false, false}))) \
    X(ZeltaBool, IsIslandTutorialShowed, false)                                                         \
    X(ZeltaBool, MainPageIslandTutorialShowed, false)                                                   \
    X(ZeltaBool, IsOperationTutorialPass, false)                                                        \
    X(ZeltaBool, RoadMapTutorialShowed, false)                                                          \
    X(ZeltaBool, BombTutorialShowed, false)                                                             \
    X(ZeltaBool, ShooterTutorialShowed, false)                                                          \
    X(ZeltaBool, RaceTutorialShowed, false)                                                             \
    X(ZeltaBool, QuestTutorialShowed, false)                                                            \
    /* First-time flow steps */                                                                         \
    X(ZeltaBool, FtueCharacterSelectionScreen, false)                                                   \
    X(ZeltaBool, FtueCharacterSelectionOkPressed, false)                                                \
    X(ZeltaBool, FtueStreetCopStart, false)                                                             \
    X(ZeltaBool, FtueStreetCopCaptainStart, false)                                                      \
    X(ZeltaBool, FtueStreetCopCaptainSkip, false)                                                       \
    X(ZeltaBool, FtueStreetCopShowedSwipe, false)                                                       \
    X(ZeltaBool, FtueStreetCopEndGameSelected, false)                                                   \
    X(ZeltaBool, FtueMainSceneShow, false)                                                              \
    X(ZeltaBool, FtueMainRoadmapShow, false)                                                            \
    X(ZeltaBool, FtueLevel2Start, false)                                                                \
    X(ZeltaBool, FtueLevel3Start, false)                                                                \
    X(ZeltaBool, FtueShooterTutorial, false)                                                            \
    X(ZeltaBool, FtueShooterTutorialFinished, false)                                                    \
    X(ZeltaBool, FtueBusPlay, false)                                                                    \
    X(ZeltaBool, FtueBusTutorial, false)                                                                \
    X(ZeltaBool, IsLastFtueShowed, false)                                                               \
    /* Quests and wanted posters */                                                                     \
    X(ZeltaDateTime, QuestLastEnter2, MinimumDate)                                                      \
    X(ZeltaDateTime, QuestDailyTimer, now)                                                              \
    X(ZeltaDateTime, QuestWeeklyTimer, now)                                                             \
    X(ZeltaBool, QuestIsInitialized, false)                                                             \
    X(ZeltaIntArray, QuestDatas, (Ints({-1, -1, -1})))                                                  \
    X(ZeltaIntArray, SelectedQuestIDs, (Ints({-1, -1, -1})))                                            \
    X(ZeltaInt, WeeklyQuestData, 0)                                                                     \
    X(ZeltaInt, WeeklyClaimedData, -1)                                                                  \
    X(ZeltaInt, VipQuestID, -1)                                                                         \
    X(ZeltaInt, StandartQuest_1, 0)                                                                     \
    X(ZeltaInt, StandartQuest_2, 1)                                                                     \
    X(ZeltaInt, VipQuest_1, 0)                                                                          \
    X(ZeltaInt, ClaimedQuestDiamond, 0)                                                                 \
    X(ZeltaInt, QuestDayCounter, 1)                                                                     \
    X(ZeltaInt, QuestWeekCounter, 1)                                                                    \
    X(ZeltaInt, CompletedQuestAmount, 0)                                                                \
    X(ZeltaIntArray, WantedPersonCaptured, Repeat(9, 0))                                                \
    X(ZeltaInt, ShowWantedButtonLevelIndex, 9)                                                          \
    /* League */                                                                                        \
    X(ZeltaDateTime, LigLastEnter2, now)                                                                \
    X(ZeltaDateTime, LigChangeNameRange2, now)                                                          \
    X(ZeltaInt, LigSiram, 0)                                                                            \
    X(ZeltaInt, WhichLig, 0)                                                                            \
    X(ZeltaBool, IsLigCreated, false)                                                                   \
    X(ZeltaInt, CurrentCupsAmount, 0)                                                                   \
    X(ZeltaBool, IsLeaderboardSet, false)                                                               \
    /* Login calendar, lucky spinner, daily action and island */                                        \
    X(ZeltaInt, LuckySpinnerSpinCount, 0)                                                               \
    X(ZeltaDateTime, LuckySpinnerLastSpinTime, MinimumDate)                                             \
    X(ZeltaInt, LuckySpinnerShowLevelIndex, 0)                                                          \
    /* A recorded spin's reward until it is paid: type, amount */                                       \
    X(ZeltaIntArray, LuckySpinnerUnpaidReward, Ints({}))                                                \
    X(ZeltaDateTime, DailyActionTookTime, ShiftedClamped(now, -engine::TimeSpan(23, 59, 45)))           \
    X(ZeltaInt, CurrentActionDayLevel, 0)                                                               \
    X(ZeltaBool, IsDailyActionTaken, true)                                                              \
    X(ZeltaStringArray, IslandNames,                                                                    \
      (Strings({"Hollywood", "Manhattan", "Las Vegas", "New York", "Texas", "Washington"})))            \
    X(ZeltaInt, IslandBuildingCompleteCupAmount, 5)                                                     \
    X(ZeltaInt, IslandBuildingCompleteGoldAmount, 5)                                                    \
    X(ZeltaDateTime, DailyRewardTimer, ShiftedClamped(now, -engine::TimeSpan::FromDays(1)))             \
    X(ZeltaInt, DailyRewardWillGivenRewardID, 0)                                                        \
    X(ZeltaBool, HasTakenDailyReward, true)                                                             \
    X(ZeltaInt2DArray, IslandAreaPrices, (ConstantRows({40, 60, 80, 100, 120, 200}, 5)))
