/*
 * Holds the console's command table and the Host handlers its rows point to. A handler gets the
 * whole word list with the command itself at index 0, so a command with one argument checks for a
 * size of 2. It checks the words first, then drives the runtime, the scene manager or the local ad
 * and rating services. Misused means the words do not fit, while Done also covers a command
 * refused with its own message. Pause and Resume keep paused_, which Ad reads before it runs a
 * frame.
 */
#include "app/HostCommands.h"

#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>

#include "app/ConsoleText.h"
#include "app/Host.h"
#include "app/HostScenes.h"
#include "engine/device/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "sdk/mediation/LocalMediationService.h"
#include "sdk/rateme/LocalRateMeService.h"
#ifdef ZELTA_DEVELOPER_BUILD
#include "services/cheat/DeveloperPlay.h"
#endif

namespace zelta::host {

using Result = HostCommand::Result;
using Read = ConsoleInput::Read;

// The table is a function-local static, so the span and the pointers Find returns stay valid for
// the rest of the program. The Input rows name a template defined at the end of this file; it has
// to stay in this file for those instantiations to link.
std::span<const HostCommand> HostCommand::All() {
    // `help` prints each row's entry as it stands here, so the columns are laid out by hand.
    static const HostCommand table[] = {
        {"frames", "frames N", "frames N          run N frames", false, &Host::Frames},
        {"wait", "wait SECONDS", "wait SECONDS      run frames for that long", false, &Host::Wait},
        {"screen", "screen [all]", "screen [all]      show the screen (all: every panel, also empty and covered ones)", false,
         &Host::Screen},
        {"load", "load SCENE [additive]", "load SCENE [additive]   load a scene by name", false, &Host::Load},
        {"unload", "unload SCENE", "unload SCENE      unload a loaded scene", false, &Host::Unload},
#ifdef ZELTA_DEVELOPER_BUILD
        {"play", "play SCENE", "play SCENE        start a level scene through the level flow (developer)", false, &Host::Play},
        {"crash-after-commits", "crash-after-commits N",
         "crash-after-commits N   let N more commits of the save land, then die at the next one\n"
         "                    as a kill would (developer)",
         false, &Host::CrashAfterCommits},
#endif
        {"pause", "", "pause | resume    send the application to the background and back", false, &Host::Pause},
        {"resume", "", "", false, &Host::Resume},
        {"network", "network on|off", "network on|off    switch the device's network", false, &Host::Network},
        {"ad", "ad watch|close|fail",
         "ad watch|close|fail   answer the ad on screen: watch it to the end, close it, or let it fail", false, &Host::Ad},
        {"rate", "rate now|later|never", "rate now|later|never  answer the rate-me dialog on screen", false, &Host::Rate},
        {"quit", "", "quit              quit cleanly (quit callbacks, save)", false, &Host::Quit},
        {"crash", "", "crash             stop at once, as a crash would", false, &Host::Crash},
        {"help", "", "", false, &Host::Help},
        {"tap", "tap PATH|TEXT", "tap PATH|TEXT     tap a UI element at its centre, by path or by its text", true,
         &Host::Input<&ConsoleInput::Tap>},
        {"press", "press X Y", "press X Y | release   put the finger down at a pixel (origin bottom-left), lift it", true,
         &Host::Input<&ConsoleInput::Press>},
        {"release", "release", "", true, &Host::Input<&ConsoleInput::Release>},
        {"drag", "drag X1 Y1 X2 Y2 SECONDS", "drag X1 Y1 X2 Y2 SECONDS   drag the finger in a straight line", true,
         &Host::Input<&ConsoleInput::Drag>},
        {"hold", "hold SECONDS", "hold SECONDS      keep the finger down where it is, then lift it", true,
         &Host::Input<&ConsoleInput::Hold>},
        {"type", "type PATH TEXT", "type PATH TEXT    type into an input field", true, &Host::Input<&ConsoleInput::Type>},
        {"select", "select PATH N", "select PATH N     pick option N of a drop-down", true, &Host::Input<&ConsoleInput::Select>},
        {"key", "key K", "key K             press a key (escape is the back button)", true, &Host::Input<&ConsoleInput::Key>},
    };
    return table;
}

// Scans the rows for an exact, case-sensitive match and returns null for an unknown word, so
// callers must test the result before using the handler.
const HostCommand* HostCommand::Find(std::string_view name) {
    for (const HostCommand& command : All())
        if (command.name == name) return &command;
    return nullptr;
}

Result Host::Frames(const Words& words) {
    int n = 0;
    // A wrong word count is folded into NotANumber, so a bare "frames" and "frames abc" both end
    // in the usage line. Any other refusal, such as a number out of range, counts as Done and runs
    // no frame.
    const Read read = words.size() == 2
                          ? ConsoleInput::WholeNumber("frames", words[1], 0, std::numeric_limits<int32_t>::max(), n, out_)
                          : Read::NotANumber;
    if (read == Read::NotANumber) return Result::Misused;
    if (read == Read::Ok) RunFrames(n);
    return Result::Done;
}

Result Host::Wait(const Words& words) {
    double s = 0.0;
    // The same folding as in Frames: a missing or extra word is treated as text that is not a
    // number.
    const Read read = words.size() == 2 ? ConsoleInput::Seconds("wait", words[1], s, out_) : Read::NotANumber;
    if (read == Read::NotANumber) return Result::Misused;
    if (read == Read::Ok) RunSeconds(s);
    return Result::Done;
}

Result Host::Screen(const Words& words) {
    if (words.size() > 2 || (words.size() == 2 && words[1] != "all")) return Result::Misused;
    // The check above lets a second word through only when it is "all", so the size alone tells
    // the two forms apart.
    PrintScreen(words.size() == 2);
    return Result::Done;
}

Result Host::Load(const Words& words) {
    if (words.size() < 2 || words.size() > 3 || (words.size() == 3 && words[2] != "additive")) return Result::Misused;
    // This only requests the load: no frame is run here, and Done does not say that the scene
    // exists or has loaded.
    engine::SceneManager::LoadSceneAsync(words[1], words.size() == 3 ? engine::LoadSceneMode::Additive
                                                                     : engine::LoadSceneMode::Single);
    return Result::Done;
}

Result Host::Unload(const Words& words) {
    if (words.size() != 2) return Result::Misused;
    engine::SceneManager::UnloadSceneAsync(words[1]);
    return Result::Done;
}

#ifdef ZELTA_DEVELOPER_BUILD
Result Host::Play(const Words& words) {
    if (words.size() != 2) return Result::Misused;
    // The non-level names go along with the requested scene. The message is printed whatever the
    // outcome, escaped because it may repeat what was typed.
    out_ << ConsoleText::Escape(DeveloperPlay::Start(words[1], NonLevelSceneNames()).message) << "\n";
    return Result::Done;
}

Result Host::CrashAfterCommits(const Words& words) {
    // Scenarios stop the host between two commits of the save, where a kill leaves the most.
    int n = 0;
    const Read read = words.size() == 2 ? ConsoleInput::WholeNumber("crash-after-commits", words[1], 0,
                                                                    std::numeric_limits<int32_t>::max(), n, out_)
                                        : Read::NotANumber;
    if (read == Read::NotANumber) return Result::Misused;
    // A number that was refused leaves any hook set earlier in place.
    if (read != Read::Ok) return Result::Done;
    // The hook outlives this call, so the counter lives on the heap and is shared by every copy of
    // the hook.
    auto left = std::make_shared<int64_t>(n);
    std::ostream* out = &out_;
    engine::PreferenceStore::SetCommitHookForTests([left, out] {
        // The test uses the value before the decrement. With N = 2 the hook sees 2 and 1 and lets
        // those commits land, then sees 0 and kills the process; N = 0 dies at the very next
        // commit.
        if ((*left)-- > 0) return;
        // SIGKILL cannot be caught and runs no destructors, so output still buffered in the stream
        // would be lost without this flush.
        out->flush();
        ::kill(::getpid(), SIGKILL);
    });
    return Result::Done;
}
#endif

Result Host::Pause(const Words&) {
    // Refusing a second pause keeps the runtime's focus and pause calls in matched pairs.
    if (paused_) {
        out_ << "the game is already in the background\n";
        return Result::Done;
    }
    // As a phone does: the game loses focus, then goes to the background and its frames stop.
    runtime_->Focus(false);
    runtime_->Pause(true);
    paused_ = true;
    return Result::Done;
}

Result Host::Resume(const Words&) {
    if (!paused_) {
        out_ << "the game is not in the background\n";
        return Result::Done;
    }
    // Mirrors Pause in reverse: the runtime is unpaused before it regains focus. The flag is
    // cleared first, so code that asks paused() during these two calls already sees the
    // foreground.
    paused_ = false;
    runtime_->Pause(false);
    runtime_->Focus(true);
    return Result::Done;
}

Result Host::Network(const Words& words) {
    if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) return Result::Misused;
    engine::Device::SetInternetReachable(words[1] == "on");
    return Result::Done;
}

Result Host::Ad(const Words& words) {
    using sdk::mediation::ShowOutcome;
    if (words.size() != 2 || (words[1] != "watch" && words[1] != "close" && words[1] != "fail")) return Result::Misused;
    // Only the three accepted words reach this point, so the last branch can only be "fail".
    const ShowOutcome outcome = words[1] == "watch"   ? ShowOutcome::Watched
                                : words[1] == "close" ? ShowOutcome::ClosedEarly
                                                      : ShowOutcome::DisplayFailed;
    if (!mediation_->Answer(outcome)) {
        out_ << "no ad is on screen\n";
    } else if (!paused_) {
        // The ad's callbacks reach the game on the next frame (after resume, when in the background).
        RunFrames(1);
    }
    return Result::Done;
}

Result Host::Rate(const Words& words) {
    using Answer = sdk::rateme::LocalRateMeService::Answer;
    if (words.size() != 2 || (words[1] != "now" && words[1] != "later" && words[1] != "never")) return Result::Misused;
    const Answer answer = words[1] == "now" ? Answer::RateNow : words[1] == "later" ? Answer::Later : Answer::Never;
    // Unlike Ad, no frame is run after the answer; whatever needs one waits for the next command
    // that runs frames.
    if (!rateMe_->AnswerDialog(answer)) out_ << "no rate-me dialog is on screen\n";
    return Result::Done;
}

Result Host::Help(const Words&) {
    out_ << "commands:\n";
    // Rows without an entry, such as resume and release, are skipped, since their text stands
    // under pause and press.
    for (const HostCommand& command : HostCommand::All())
        if (!command.help.empty()) out_ << "  " << command.help << "\n";
    return Result::Done;
}

Result Host::Quit(const Words&) {
    // The clean shutdown happens here, before the result goes back. Crash below only returns its
    // result, which is how it avoids the quit callbacks.
    QuitCleanly();
    return Result::Quit;
}

Result Host::Crash(const Words&) { return Result::Crash; }

// Adapts a ConsoleInput command to the table's handler signature. The command is a template
// argument, so each row gets its own plain member function and needs no stored state. The lambda
// lends out the private RunFrames, so an input command can let frames pass while it plays; a false
// return becomes Misused.
template <bool (*Command)(const ConsoleInput::Words&, std::ostream&, const ConsoleInput::RunFrames&)>
Result Host::Input(const Words& words) {
    return Command(words, out_, [this](int frames) { RunFrames(frames); }) ? Result::Done : Result::Misused;
}

}  // namespace zelta::host
