#pragma once
// Reading what the host's console printed in a run: its answers to `screen`, one at a time.
#include <string>

namespace zelta::testsupport {

// What the console printed for the n-th `screen` (from 1), up to the next command; empty when
// there are fewer.
std::string Screen(const std::string& out, int n);
// How many `screen` answers a run printed.
int ScreenCount(const std::string& out);
// The console's answer to the last `screen` command of a run.
std::string LastScreen(const std::string& out);

// Whether text holds part anywhere.
bool Has(const std::string& text, const std::string& part);
// The first text under the named panel of a screen (a success panel's reward), or "<none>".
std::string Section(const std::string& screen, const std::string& name);

}  // namespace zelta::testsupport
