#pragma once
// DataModel keys of the economy, the player's profile and collections, and level progress:
// X(form, key, default). The key is the field name and the store key, letter case included.
// Defaults are expressions evaluated while the registry is made; `now` is the device's local time
// at that moment.

#define ZELTA_DATAMODEL_ECONOMY_KEYS(X)                                                                 \
    /* Currencies, rewards and boosts */                                                                \
    X(ZeltaInt, GoldCount, 0)                                                                           \
    X(ZeltaInt, DiamondCount, 0)                                                                        \
    X(ZeltaLong, XP, 0)                                                                                 \
    X(ZeltaInt, UsedBadgeAmount, 0)                                                                     \
    X(ZeltaInt, CurrentBadgeAmount, 0)                                                                  \
    X(ZeltaInt, SuccessGivenBadgeBaseAmount, 50)                                                        \
    X(ZeltaInt, SuccessGoldReward, 150)                                                                 \
    X(ZeltaInt, SuccessDiamondReward, 1)                                                                \
    X(ZeltaInt, SuccessXPReward, 10)                                                                    \
    /* A success panel's rewards (gold, diamonds, XP, badges) until a way out grants them */          \
    X(ZeltaIntArray, UnclaimedLevelRewards, Ints({}))                                                   \
    X(ZeltaBoolArray, VideoButtonFreeStates, Repeat(9, false))                                          \
    X(ZeltaInt, WatchedDiamondRewarded, 0)                                                              \
    X(ZeltaBool, BoostFirstGateFired, false)                                                            \
    X(ZeltaBool, BoostSecondGateFired, false)                                                           \
    X(ZeltaDateTime, CoinBoostEndUtc, MinimumDate)                                                      \
    X(ZeltaDateTime, ExpBoostEndUtc, MinimumDate)                                                       \
    X(ZeltaIntArray, OwnedGameItems, Repeat(9, 0))                                                      \
    X(ZeltaInt, OwnedSkipItCount, 0)                                                                    \
    /* Ranks, collections, avatars and profile */                                                       \
    X(ZeltaIntArray, RankXPs, (Ints({0, 40, 100, 180, 260, 400, 540, 720, 920, 1150, 1450, 1800, 2000}))) \
    X(ZeltaInt2DArray, InventoryAmounts, (IntRows({{0, 1200, 1400, 3000, 1, 20, 1, 3800, 1, 30, 0, 0},        \
                                                   {0, 300, 600, 1500, 2500, 10, 40, 1, 1, 1},                  \
                                                   {0, 600, 900, 1800, 10000, 15, 50, 1, 1, 1, 0, 0},           \
                                                   {0, 550, 1500, 1, 3500, 50, 1, 2500, 30, 1, 3000, 75}})))    \
    X(ZeltaBool, CharacterSelectionEnded, false)                                                        \
    X(ZeltaInt, SelectedCharacter, 0)                                                                   \
    X(ZeltaInt, CharacterSelectionIndex, 0)                                                             \
    X(ZeltaInt, SelectedCharacterColor, 0)                                                              \
    X(ZeltaFloat, SelectedCharacterHealth, 100)                                                         \
    X(ZeltaInt, SelectedGun, 0)                                                                         \
    X(ZeltaInt, SelectedWeaponID, 1)                                                                    \
    X(ZeltaInt, SelectedCar, 0)                                                                         \
    X(ZeltaInt, SelectedDog, 0)                                                                         \
    X(ZeltaInt, AvatarIndex, 0)                                                                         \
    X(ZeltaInt, FrameIndex, 0)                                                                          \
    X(ZeltaInt, RankIndex, 0)                                                                           \
    X(ZeltaString, Nickname, "")                                                                        \
    X(ZeltaIntArray, FrameCosts, (Ints({0, 50, 100, 150, 200, 250, 500, 500, 500, 1000, 1000})))        \
    X(ZeltaIntArray, AvatarCosts,                                                                       \
      (Concat({Ints({0, 50, 100, 150, 200}), Repeat(25, 250), Ints({500, 500, 500, 1000, 1000})})))     \
    X(ZeltaBool2DArray, InventoryStates, (FirstTrueRows({12, 10, 12, 12})))                             \
    X(ZeltaBoolArray, UnlockedAvatars, (Concat({Repeat(30, true), Repeat(5, false)})))                  \
    X(ZeltaBoolArray, UnlockedFrames, (Concat({Repeat(6, true), Repeat(5, false)})))                    \
    X(ZeltaBoolArray, RankGiftVerilenler, (Concat({Bools({true}), Repeat(12, false)})))                 \
    /* Rank-up ceremonies granted and not yet ended by a button: shown again after a restart */         \
    X(ZeltaInt, RankUpCeremoniesOwed, 0)                                                                \
    /* Level progress and mini-game counters */                                                         \
    X(ZeltaString, LevelTypeBubbleIndex, "")                                                            \
    X(ZeltaInt, ChaseLevelIndex, -1)                                                                    \
    X(ZeltaInt, CurrentLevel, 0)                                                                        \
    X(ZeltaDateTime, LastLevelTime, MinimumDate)                                                        \
    X(ZeltaInt, BusTotalPlayTime, 0)                                                                    \
    X(ZeltaInt, StadiumTotalPlayTime, 0)                                                                \
    X(ZeltaInt, NormalLevelTotalPlayTime, 0)                                                            \
    X(ZeltaBool, EnteredChaseLevel, false)                                                              \
    X(ZeltaInt, ChaseCarIndex, 0)                                                                       \
    X(ZeltaInt, BorderCheckNumber, 0)                                                                   \
    X(ZeltaInt, SliderAvatarNumber, 0)                                                                  \
    X(ZeltaInt, QuestioningNumber, 0)                                                                   \
    X(ZeltaInt, XrayKabinNumber, 0)                                                                     \
    X(ZeltaInt, XrayBaggageLevelNumber, 0)                                                              \
    X(ZeltaInt, PassportCheckLevelNumber, 0)                                                            \
    X(ZeltaInt, PullOverLevel, 0)                                                                       \
    X(ZeltaInt, PlayedBonusLevelCount, 0)                                                               \
    X(ZeltaInt, AirportDizzyMeter, 0)                                                                   \
    X(ZeltaInt, BorderCarShooting, 0)                                                                   \
    X(ZeltaInt, StreetCopLevelData, 0)                                                                  \
    X(ZeltaInt, CatchFieldInvader, 0)                                                                   \
    X(ZeltaInt, CatchImmigrantLevelData, 0)                                                             \
    X(ZeltaInt, CarCopsLevelData, 0)                                                                    \
    X(ZeltaInt, CarTicketLevelData, 0)                                                                  \
    X(ZeltaInt, CarPlateSearchLevelData, 0)                                                             \
    X(ZeltaBool, StreetCopTutorialData, false)                                                          \
    X(ZeltaBool, IsGasPedalTutorialActive, true)                                                        \
    X(ZeltaInt, streetCopAnimationCounter, 0)                                                           \
    X(ZeltaInt, BaggageAnimationCounter, 0)                                                             \
    X(ZeltaInt, PassportAnimationCounter, 0)                                                            \
    X(ZeltaInt2DArray, FenceLevelDatas,                                                                 \
      (MultiplesRows({50, 100, 125, 150, 200, 250, 400, 500, 600, 700, 800, 900, 1000, 10000}, 5)))
