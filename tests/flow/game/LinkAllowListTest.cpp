/*
 * Checks which addresses the allow-list lets through, as a table of addresses with the expected
 * answer. The scheme must be https, and the host must be a listed one or a subdomain of it.
 */
#include <gtest/gtest.h>

#include "flow/game/LinkAllowList.h"

namespace {

// The shipped allow-list: zelta-games.example, discord.gg, discord.com, instagram.com, tiktok.com,
// play.google.com, apps.apple.com.
TEST(LinkAllowList, OnlyHttpsAddressesOfAnAllowedHostOrItsSubdomainsPass) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The real host decides, ignoring case and an explicit port. A listed name before an @ or as
    // the front part of a longer host doesn't count, and notinstagram.com lacks the dot that would
    // make it a subdomain. User information is refused even with a listed host.
    const Case cases[] = {
        {"https://zelta-games.example/privacy-policy", true},
        {"https://ZELTA-GAMES.example/Terms?x=1#top", true},
        {"https://www.instagram.com/zelta", true},
        {"https://www.tiktok.com/@zelta", true},  // an @ in the path is no user information
        {"https://discord.gg:443/invite", true},
        {"http://zelta-games.example/privacy-policy", false},
        {"ftp://zelta-games.example/file", false},
        {"https://evil.example/page", false},
        {"https://zelta-games.example.evil.example/page", false},
        {"https://notinstagram.com/zelta", false},
        {"https://zelta-games.example@evil.example/page", false},
        {"https://user@zelta-games.example/page", false},
        {"https://zelta-games.example/a page", false},
        {" https://zelta-games.example/page", false},
        {"javascript:alert(1)", false},
        {"zelta-games.example/page", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(LinkAllowList::IsAllowed(c.url), c.allowed) << c.url;
}

}  // namespace
