#pragma once
// DataModel keys of ad pacing and ad counters, the analytics counters, local notifications, and
// the player's settings, links and developer switches: X(form, key, default), read as in
// DataModelEconomyKeys.h. The links and the developer-panel password are settings shipped in
// content/Settings, never built into the code; the password is stored only as its hash.

#define ZELTA_DATAMODEL_SETTINGS_KEYS(X)                                                                \
    /* Ads pacing and ad counters */                                                                    \
    X(ZeltaInt, AdsStartsFrom, -1)                                                                      \
    X(ZeltaInt, AdsLevelStep, -1)                                                                       \
    X(ZeltaFloat, AdsTime, 30)                                                                          \
    X(ZeltaFloat, Section1AdsTime, 30)                                                                  \
    X(ZeltaFloat, Section2AdsTime, 20)                                                                  \
    X(ZeltaFloat, Section1LevelCount, 10)                                                               \
    X(ZeltaFloat, MissionAdsTime, 15)                                                                   \
    X(ZeltaInt, InLevelAds, 0)                                                                          \
    X(ZeltaBool, IsAdActive, true)                                                                      \
    X(ZeltaBool, IsAdDeactiveActive, false)                                                             \
    X(ZeltaBool, IsAnzuOnly, false)                                                                     \
    X(ZeltaBool, IsAdvertyPriority, true)                                                               \
    X(ZeltaBool, OnNextLevelButtonClickInterstitialAd, false)                                           \
    X(ZeltaInt, RVWatchedCount, 0)                                                                      \
    X(ZeltaBool, IsAfterEndGameAdActive, false)                                                         \
    X(ZeltaBool, ShowBannerAtBeggining, false)                                                          \
    X(ZeltaBool, IsUserRemoveAdConsent, false)                                                          \
    X(ZeltaInt, PressedRVCount, 0)                                                                      \
    X(ZeltaInt, WatchedInterstatialCount, 0)                                                            \
    /* Starts, analytics and spending counters */                                                       \
    X(ZeltaInt, TotalTimeCounter, 0)                                                                    \
    X(ZeltaInt, AppOpenCount, 0)                                                                        \
    X(ZeltaDateTime, LastEnterTime2, now)                                                               \
    X(ZeltaDateTime, NotificationSended, MinimumDate)                                                   \
    X(ZeltaBool, IsFirstPropertySet, false)                                                             \
    X(ZeltaInt, PreviousDayIndex, -1)                                                                   \
    X(ZeltaInt, UsedGoldCount, 0)                                                                       \
    X(ZeltaInt, UsedDiamondCount, 0)                                                                    \
    X(ZeltaInt, UsedSkipItCount, 0)                                                                     \
    X(ZeltaInt, PressedGetItemCount, 0)                                                                 \
    X(ZeltaInt, PressedMultiplyCount, 0)                                                                \
    X(ZeltaInt, PressedRetryCount, 0)                                                                   \
    X(ZeltaBool, UpdatedUserPropertySet_2, false)                                                       \
    X(ZeltaString, AccountID, "X")                                                                      \
    X(ZeltaInt, TotalSessionCount, 0)                                                                   \
    X(ZeltaInt, NumberOfActiveDays, 0)                                                                  \
    /* Local notifications */                                                                           \
    X(ZeltaInt, NotiTargetHour, 19)                                                                     \
    X(ZeltaInt, NotiCheckEveryHour, 24)                                                                 \
    X(ZeltaBool, ShowedNotifPopup, false)                                                               \
    X(ZeltaInt, NotiDailyLimit, 3)                                                                      \
    X(ZeltaBool, NotiPermission, false)                                                                 \
    X(ZeltaBool, ByPassNoti, false)                                                                     \
    X(ZeltaBool, CanLogNoti, false)                                                                     \
    X(ZeltaIntArray, NotiMessageSequence, Repeat(10, 0))                                                \
    /* Settings, links, rate prompt and developer switches */                                           \
    X(ZeltaInt, RateMeShowLevel, 1)                                                                     \
    X(ZeltaString, RemoteTermOfUse, Setting("Links.json", "RemoteTermOfUse"))                           \
    X(ZeltaString, RemotePrivacyPolicy, Setting("Links.json", "RemotePrivacyPolicy"))                   \
    X(ZeltaInt, RateboxAppearLevel, 6)                                                                  \
    X(ZeltaInt, RateboxLaterHourCount, 24)                                                              \
    X(ZeltaBool, CheatPanel, false)                                                                     \
    X(ZeltaBool, MediationDebuggerEnabled, false)                                                       \
    X(ZeltaInt, Language, -1)                                                                           \
    X(ZeltaBool, IsVibrationOpen, true)                                                                 \
    X(ZeltaBool, IsSoundOpen, true)                                                                     \
    X(ZeltaBool, DiscordLinkClicked, false)                                                             \
    X(ZeltaBool, InstagramLinkClicked, false)                                                           \
    X(ZeltaBool, TiktokLinkClicked, false)                                                              \
    X(ZeltaString, DiscordLink, Setting("Links.json", "DiscordLink"))                                   \
    X(ZeltaString, InstagramLink, Setting("Links.json", "InstagramLink"))                               \
    X(ZeltaString, TiktokLink, Setting("Links.json", "TiktokLink"))                                     \
    X(ZeltaString, CheatPassword, HashedSetting("Developer.json", "CheatPassword"))                         \
    X(ZeltaString, SupportLink, Setting("Links.json", "SupportLink"))
