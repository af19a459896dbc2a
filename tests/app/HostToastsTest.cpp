// The console's toast lines: one when a toast appears, the toasts still on screen in `screen`, and
// none once the toast has gone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "flow/toasts/InGameNotiManager.h"

namespace {

std::string PrintedBy(zelta::host::Host& host, std::ostringstream& out, const std::string& command) {
    out.str("");
    host.Execute(command);
    return out.str();
}

TEST(HostToasts, AToastPrintsWhenItAppearsAndScreenListsItUntilItHasGone) {
    zelta::host::HostOptions options;
    options.fixedStep = true;
    options.now = "2026-03-10T09:00:00Z";
    options.dataDir = std::filesystem::temp_directory_path() / ("zelta-host-toasts-" + std::to_string(::getpid()));
    std::filesystem::remove_all(options.dataDir);
    {
        std::ostringstream out;
        zelta::host::Host host(options, out);
        host.Execute("wait 8");  // the main scene and its first screen
        InGameNotiManager* toasts = InGameNotiManager::instance();
        ASSERT_NE(toasts, nullptr) << out.str();

        out.str("");
        toasts->ShowMessage("Not <b>now</b>, officer");
        EXPECT_EQ(out.str(), "toast: Not now, officer\n");
        EXPECT_NE(PrintedBy(host, out, "screen").find("toast: Not now, officer\n"), std::string::npos);

        host.Execute("wait 3");  // a toast shows for two seconds
        EXPECT_EQ(PrintedBy(host, out, "screen").find("toast: "), std::string::npos) << out.str();
        host.Execute("quit");
    }
    std::error_code ignored;
    std::filesystem::remove_all(options.dataDir, ignored);
}

}  // namespace
