#pragma once
// The game host: boots the engine, runs frames (real time, or 1/60 s simulated frames with
// --fixed-step) and plays commands from the terminal or a script, printing what the player sees.
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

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
    void PrintHelp();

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
