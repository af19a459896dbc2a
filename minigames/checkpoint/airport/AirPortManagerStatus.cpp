// AirPortManager: the console's status line of the breath check.
#include <sstream>

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "minigames/checkpoint/airport/AirPortCharacter.h"
#include "minigames/checkpoint/airport/AirPortDizzyMeterManager.h"
#include "minigames/checkpoint/airport/AirPortManager.h"
#include "minigames/checkpoint/airport/AirPortQueManager.h"
#include "minigames/checkpoint/airport/AirPortUIManager.h"
#include "minigames/checkpoint/airport/AirportArrestAnimationController.h"
#include "minigames/traffic/pullover/PullOverTalkBubble.h"

namespace AirPort {

namespace {
std::string PassengerName(const AirPortCharacter& c) {
    // The object name carries the day after the last '_'; a player sees only the person.
    const std::string& name = c.gameObject().name;
    // Cutting at the last underscore keeps earlier ones: "Big_Joe_3" gives "Big_Joe". A name
    // without one is returned whole.
    const size_t cut = name.rfind('_');
    return cut == std::string::npos ? name : name.substr(0, cut);
}
// Indexed by TickState, so the order has to follow the Colour enum in the UI manager's source.
const char* kTickNames[4] = {"right", "wrong", "now", "-"};
}  // namespace

// Only reads state and appends one section per part that has something to tell, so a reference
// that is not set just leaves its section out.
std::string AirPortManager::LevelStatusLine() const {
    std::ostringstream out;
    out << "airport day " << currentDay;
    if (!isGameOn) out << " (touch to start)";
    if (queManager) {
        out << " | queue:";
        for (const auto& ref : queManager->temporaryCharArray) {
            const AirPortCharacter* c = ref.Get();
            // The number after "@" is the place in the queue, where 0 is the test spot; hidden
            // passengers are skipped.
            if (!c || !c->gameObject().activeInHierarchy()) continue;
            out << " " << PassengerName(*c) << "@" << c->GetQueuePosition();
        }
    }
    if (dizzyMeter && dizzyMeter->currentChar && dizzyMeter->Shown())
        out << " | testing " << PassengerName(*dizzyMeter->currentChar);
    if (dizzyMeter) {
        const std::string reading = dizzyMeter->ReadOut();
        // The colour word comes from the passenger's own state, not from the device's animator.
        if (!reading.empty() && dizzyMeter->currentChar)
            out << fmt::format(" | device {} \"{}\"", dizzyMeter->currentChar->IsDrunk() ? "red" : "green", reading);
    }
    if (talkBubble && talkBubble->gameObject().activeInHierarchy() && !talkBubble->Text().empty())
        out << " | bubble \"" << talkBubble->Text() << "\"";
    if (uiManager) {
        out << fmt::format(" | decisions right {} wrong {}", uiManager->succcessRate, uiManager->failRate);
        out << " | ticks";
        for (size_t i = 0; i < uiManager->tickUI.size(); ++i) {
            // This is the colour a tick is heading for, so the word is right even while the tint
            // is still fading. A tick with no state yet gives -1 and prints "?".
            const int state = uiManager->TickState(i);
            out << " " << (state >= 0 && state < 4 ? kTickNames[state] : "?");
        }
    }
    // Playing() is an empty string between takedowns, so testing its first character is enough; it
    // must not be null.
    if (airportArrestAnimationController && *airportArrestAnimationController->Playing())
        out << " | takedown " << airportArrestAnimationController->Playing();
    // "decided" covers the time between the press and the interstitial's continuation, which hides
    // the buttons.
    if (uiManager && uiManager->ButtonsShown()) out << (uiManager->decisionPending ? " | decided" : " | buttons: arrest let-go");
    if (resultRequested) out << " | ended";
    return out.str();
}

}  // namespace AirPort
