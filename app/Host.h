#pragma once
// The game host: boots the engine, runs frames (real time, or 1/60 s simulated frames with
// --fixed-step) and plays commands from the terminal or a script, printing what the player sees.
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "app/ConsoleInput.h"
#include "app/HostCommands.h"
#include "app/HostOptions.h"

namespace sdk::mediation {
class LocalMediationService;
}
namespace sdk::rateme {
class LocalRateMeService;
}

namespace engine {
class ManualClock;
class Runtime;
class LogSink;
}  // namespace engine

namespace zelta::host {

class Host {
public:
    enum class Outcome { Continue, Quit, Crash };

    static constexpr double kFixedFrameSeconds = 1.0 / 60.0;
    static constexpr int kCrashExitCode = 3;

    Host(HostOptions options, std::ostream& out);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Plays commands until quit, crash or the end of the input; returns the exit code. A crash
    // returns kCrashExitCode without any quit callbacks having run.
    int Run(std::istream& in, bool interactive);
    Outcome Execute(std::string_view line);

    engine::Runtime& runtime() { return *runtime_; }
    sdk::mediation::LocalMediationService& mediation() { return *mediation_; }
    sdk::rateme::LocalRateMeService& rateMe() { return *rateMe_; }
    bool paused() const { return paused_; }

private:
    void Frame(double seconds);
    // While the game is in the background: the clocks move, no frame runs.
    void Background(double seconds);
    void RunFrames(int frames);
    void RunSeconds(double seconds);
    void IdleFrame();
    void QuitCleanly();
    void PrintScreen(bool all);

    // The handlers of the command table (app/HostCommands.cpp), one per row.
    using Result = HostCommand::Result;
    using Words = HostCommand::Words;
    Result Frames(const Words& words);
    Result Wait(const Words& words);
    Result Screen(const Words& words);
    Result Load(const Words& words);
    Result Unload(const Words& words);
    Result Play(const Words& words);
    Result CrashAfterCommits(const Words& words);
    Result Pause(const Words& words);
    Result Resume(const Words& words);
    Result Network(const Words& words);
    Result Ad(const Words& words);
    Result Rate(const Words& words);
    Result Help(const Words& words);
    Result Quit(const Words& words);
    Result Crash(const Words& words);
    // A finger or key command of the console's input.
    template <bool (*Command)(const ConsoleInput::Words&, std::ostream&, const ConsoleInput::RunFrames&)>
    Result Input(const Words& words);
    friend struct HostCommand;

    HostOptions options_;
    std::ostream& out_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::shared_ptr<engine::LogSink> printer_;
    std::shared_ptr<engine::LogSink> fileLog_;
    std::shared_ptr<sdk::mediation::LocalMediationService> mediation_;
    std::shared_ptr<sdk::rateme::LocalRateMeService> rateMe_;
    std::unique_ptr<engine::Runtime> runtime_;
    double lastFrameWall_ = 0.0;
    bool quit_ = false;
    bool colour_ = false;
    bool paused_ = false;
    double backgroundGap_ = 0.0;  // clock time the game has not yet seen in a frame
};

}  // namespace zelta::host
