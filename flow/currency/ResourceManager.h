#pragma once
// The one way to read and change the player's balances: gold, diamonds, skip-ad tickets, XP and
// badges. Changes are signed deltas with a context text for analytics. Gold, diamonds and tickets
// never go below 0 and every change of them is published on "resource_events.on_resource_changed"
// with (type, new balance); every listener has run when a setter returns. XP is 64-bit and, like
// badges, is neither floored nor published. Sums stop at the 32-bit limits (64-bit for XP) instead
// of wrapping round. Stateless: the balances live in the data model. Main thread only.
#include <cstdint>
#include <string>

class ResourceManager {
public:
    ResourceManager() = delete;

    static int32_t GetGoldCount();
    static int32_t GetDiamondCount();
    static int32_t GetSkipAdTicketCount();
    // The XP total narrowed to 32 bits, as the game reads it.
    static int32_t GetExperienceCount();
    static int32_t GetBadgeCount();

    static void SetGoldCount(int32_t count, const std::string& context);
    static void SetDiamondCount(int32_t count, const std::string& context);
    static void SetSkipAdTicketCount(int32_t count, const std::string& context);
    static void SetExperienceCount(int32_t count, const std::string& context);
    // Badges; the context is not reported.
    static void SetRozetCount(int32_t count, const std::string& context);
};
