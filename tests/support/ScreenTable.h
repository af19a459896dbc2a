#pragma once
// A table of what a scenario's numbered screens show and do not show, checked row by row; a failure
// names the screen, the text and prints the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Console.h"

namespace zelta::testsupport {

struct Seen {
    int screen;
    std::vector<std::string> has;
    std::vector<std::string> hasNot;
};

inline void CheckScreens(const std::string& out, const std::vector<Seen>& table) {
    for (const Seen& row : table) {
        const std::string screen = Screen(out, row.screen);
        for (const std::string& text : row.has) EXPECT_TRUE(Has(screen, text)) << row.screen << ": " << text << "\n" << screen;
        for (const std::string& text : row.hasNot) EXPECT_FALSE(Has(screen, text)) << row.screen << ": " << text << "\n" << screen;
    }
}

}  // namespace zelta::testsupport
