/*
 * Pins the identifiers that events are published under: string keys by their exact text, typed
 * keys by being different types, and notification triggers by their numbers. A changed text or a
 * shifted enumerator can still compile, and fails here instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/events/BoostEvents.h"
#include "core/events/FirebaseEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/LocalNotiEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/NotificationTrigger.h"
#include "core/events/ResourceEvents.h"

using namespace Zelta::Events;

namespace {

TEST(EventKeys, HolderConstantsMatchTheCatalogue) {
    struct Key {
        std::string_view actual;
        std::string_view expected;
    };
    // Both sides are string views and compare by content, so the exact spelling and case of each
    // key count.
    const Key keys[] = {
        {MenuEvents::SHOW_MAINMENU, "menu_events.show_mainmenu"},
        {MenuEvents::HIDE_MAINMENU, "menu_events.hide_mainmenu"},
        {MenuEvents::SETUP_ROADMAP, "menu_events.setup_roadmap"},
        {LevelEvents::ON_LEVEL_LOADED, "level_events.on_level_loaded"},
        {FirebaseEvents::ON_GET_FIREBASE_TOKEN, "firebase_events.on_get_firebase_token"},
        {ResourceEvents::ON_RESOURCE_CHANGED, "resource_events.on_resource_changed"},
        {BoostEvents::ON_BOOST_STARTED, "boost_events.on_boost_started"},
        {BoostEvents::ON_BOOST_ENDED, "boost_events.on_boost_ended"},
        {LocalNotiEvents::ON_CHECK_NOTIFICATION, "localnoti_events.on_check_notification"},
        {LocalNotiEvents::ON_BYPASS_NOTIFICATION, "localnoti_events.on_bypass_notification"},
    };
    for (const auto& k : keys) EXPECT_EQ(k.actual, k.expected);
}

TEST(EventKeys, TheTypedKeysAreFourDistinctTypes) {
    // typeid objects live until the program ends, so keeping pointers to them is fine.
    const std::type_info* types[] = {&typeid(LevelEvents::OnLevelLoad), &typeid(LevelEvents::OnLevelLoadCenter),
                                     &typeid(LevelEvents::OnLevelUnloadCenter), &typeid(LevelEvents::OnLevelUnload)};
    // Starting j at i + 1 compares each pair once, 3 + 2 + 1 = 6 pairs, and never a type with
    // itself.
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j) EXPECT_NE(*types[i], *types[j]);
    // Checked at compile time: this message has no data members, so its type alone carries the
    // meaning.
    static_assert(std::is_empty_v<LevelEvents::OnLevelLoadCenter>);
}

// Samples from the start to further along the enum: an enumerator inserted without its own number
// would shift those that follow it, so 4 would become 5.
TEST(EventKeys, NotificationTriggerValues) {
    using Zelta::SDK::Notification::NotificationTrigger;
    EXPECT_EQ(static_cast<int>(NotificationTrigger::Rnd_24H_At_19_00), 0);
    EXPECT_EQ(static_cast<int>(NotificationTrigger::Rnd_If_No_Login_7_Days), 4);
    EXPECT_EQ(static_cast<int>(NotificationTrigger::Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus), 9);
    EXPECT_EQ(static_cast<int>(NotificationTrigger::BoostExpExpiresIn10Min), 11);
}

}  // namespace
