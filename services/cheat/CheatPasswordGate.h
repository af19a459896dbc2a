#pragma once
// The password check both developer panels share. The typed text is compared with the stored hash
// only; nothing of it is logged. After PasswordAttempts wrong submits the next submits are refused
// for LockoutSeconds of real time, doubling with each further wrong one. The count and the
// lock-out's end are saved, so a restart keeps both. While the remote kill switch
// (DataModel.CheatPanel) is on the panels are inert.
#include <cstdint>
#include <string>

namespace Zelta::Game::Component::Cheat {

class CheatPasswordGate {
public:
    enum class Result { Opened, Wrong, Refused, Inert };

    struct Settings {
        int32_t passwordAttempts = 5;
        double lockoutSeconds = 30.0;

        template <class F>
        static void JsonFields(F& field) {
            field("PasswordAttempts", &Settings::passwordAttempts);
            field("LockoutSeconds", &Settings::lockoutSeconds);
        }
    };

    static constexpr const char* kWrongMessage = "Password Wrong";
    static constexpr const char* kRefusedMessage = "Too many attempts";

    static Result Submit(const std::string& typed);
    static bool IsInert();
    // Read from content/Settings/DeveloperPanels.json on first use; a missing or bad file keeps 5 and 30 s.
    static const Settings& CurrentSettings();

    // A new run: the count and the lock-out read from the save again, the settings too.
    static void ResetForTests();
};

}  // namespace Zelta::Game::Component::Cheat
