/*
 * Runs the game from text commands: it builds the engine and its services around a clock it moves
 * by hand, then feeds lines from a stream to command handlers. Run reads lines and passes them to
 * Execute, which looks up the command and calls its handler. Time moves through RunSeconds and
 * RunFrames, which go by way of IdleFrame to Frame, or to Background while paused. With a fixed
 * step each frame has the same length and nothing waits; otherwise frames follow the wall clock.
 * The constructor installs process-wide objects, and the destructor takes the runtime down before
 * clearing them.
 */
#include "app/Host.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "app/ConsoleInput.h"
#include "app/ConsoleScreen.h"
#include "app/ConsoleText.h"
#include "app/ConsoleToastsAndSounds.h"
#include "app/HostScenes.h"
#include "core/localization/Localizator.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/ContentPath.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tasks/MainThread.h"
#include "engine/time/Clock.h"
#include "flow/game/CoreHooks.h"
#include "persistence/DataModel.h"
#include "sdk/analytics/AnalyticsClient.h"
#include "sdk/analytics/LocalAnalyticsClient.h"
#include "sdk/mediation/LocalMediationService.h"
#include "sdk/remoteconfig/LocalCrashReports.h"
#include "sdk/rateme/LocalRateMeService.h"
#include "sdk/remoteconfig/LocalRemoteConfigService.h"

namespace zelta::host {

namespace {

const char* LevelWord(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Info: return "log";
        case engine::LogLevel::Warning: return "warning";
        case engine::LogLevel::Error: return "error";
    }
    return "log";
}

// Log lines as the player's terminal shows them: one line each, control characters escaped, rich
// text drawn (in colour on a terminal).
class PrintingSink : public engine::LogSink {
public:
    PrintingSink(std::ostream& out, bool colour) : out_(out), colour_(colour) {}
    void Write(const engine::LogEntry& entry) override {
        out_ << LevelWord(entry.level) << ": " << ConsoleText::Render(entry.text, colour_) << "\n";
    }

private:
    std::ostream& out_;
    bool colour_;
};

class FileSink : public engine::LogSink {
public:
    // Opens for appending, so lines from earlier runs stay; a failed open shows through ok(), not
    // as an exception.
    explicit FileSink(const std::filesystem::path& path) : file_(path, std::ios::app) {}
    bool ok() const { return file_.good(); }
    void Write(const engine::LogEntry& entry) override {
        file_ << "[" << LevelWord(entry.level) << "] " << ConsoleText::Render(entry.text, false) << "\n";
        // Flushed per line so entries reach the file even if the process dies before the stream
        // closes.
        file_.flush();
    }

private:
    std::ofstream file_;
};

double WallSeconds() {
    using namespace std::chrono;
    // The steady clock never steps back when the system time is changed, so frame lengths stay
    // non-negative.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

}  // namespace

Host::Host(HostOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {
    // Colours only for a person at a terminal; scripts, pipes and files get plain text.
    colour_ = &out_ == &std::cout && isatty(STDOUT_FILENO) != 0;
    if (options_.contentDir) engine::SetContentRoot(*options_.contentDir);
    engine::DateTime start;
    if (!options_.now || !engine::DateTime::TryParseIso8601(*options_.now, start, engine::TimeSpan::Zero()))
        start = engine::SystemClock().UtcNow();
    // Simulated runs keep the device in UTC so the same script gives the same output anywhere.
    engine::TimeSpan offset = options_.fixedStep ? engine::TimeSpan::Zero() : engine::SystemClock().UtcOffset();
    // Does not run by itself: Frame and Background advance it, and the runtime below is given the
    // same object.
    clock_ = std::make_shared<engine::ManualClock>(start, offset);
    engine::Clock::SetDevice(clock_);

    // The terminal sink goes in before the log file is tried, so a failure to open that file can
    // still be reported through it.
    printer_ = std::make_shared<PrintingSink>(out_, colour_);
    engine::Debug::AddSink(printer_);
    if (options_.logFile) {
        auto sink = std::make_shared<FileSink>(*options_.logFile);
        if (sink->ok()) {
            fileLog_ = sink;
            engine::Debug::AddSink(fileLog_);
        } else {
            engine::Debug::LogError("Cannot write the log file " + options_.logFile->string());
        }
    }
    engine::Random::InitState(options_.seed);
    engine::Application::SetPersistentDataPath(options_.dataDir);
    // Captures this host, as do the presenters below, which is why the destructor clears them.
    engine::Application::SetUrlHandler([this](const std::string& url) { out_ << "open URL " << url << "\n"; });
    engine::PlayerPrefs::Open(options_.dataDir);
    // The vendor stand-ins: remote configuration (with its crash reports) and product analytics.
    sdk::remoteconfig::RemoteConfigService::SetInstance(std::make_shared<sdk::remoteconfig::LocalRemoteConfigService>(
        sdk::remoteconfig::LocalRemoteConfigService::Options{options_.remoteConfigFile, options_.remoteConfigFail}));
    engine::CrashReport::SetSink(std::make_shared<sdk::remoteconfig::LocalCrashReports>());
    sdk::analytics::AnalyticsClient::SetInstance(std::make_shared<sdk::analytics::LocalAnalyticsClient>());
    // Ad mediation: an ad on screen is an overlay the player answers with `ad watch|close|fail`;
    // simulated runs let an unanswered ad end by itself after its length, so scripts need not answer.
    sdk::mediation::LocalMediationService::Options adOptions;
    adOptions.completeUnanswered = options_.fixedStep;
    mediation_ = std::make_shared<sdk::mediation::LocalMediationService>(adOptions);
    mediation_->SetPresenter([this](const std::string& line) { out_ << line << "\n"; });
    sdk::mediation::MediationService::SetInstance(mediation_);
    // The rate-me dialog: an overlay the player answers with `rate now|later|never`.
    rateMe_ = std::make_shared<sdk::rateme::LocalRateMeService>();
    rateMe_->SetPresenter([this](const std::string& line) { out_ << line << "\n"; });
    rateMe_->SetTextDisplay([](const std::string& text) { return Localizator::DisplayForm(text); });
    sdk::rateme::RateMeService::SetInstance(rateMe_);

    engine::Device::SetInternetReachable(!options_.offline);
    ConsoleToastsAndSounds::Install(out_, options_.sounds, colour_);

    engine::Runtime::Options ro;
    ro.clock = clock_;
    runtime_ = std::make_unique<engine::Runtime>(ro);
    // Fixed steps replay: network replies land on frames fixed by the simulated time, not the wall's.
    if (options_.fixedStep) engine::HttpClient::Current().SetReplayable(true);
    ZeltaSDK::DataModel::EnsureCreated();  // the first start leaves a complete save
    CoreHooks::Install();
    RegisterHostScenes();
    if (const char* boot = BootSceneName()) {
        engine::SceneManager::LoadSceneAsync(boot);
    } else {
        engine::SceneManager::GetActiveScene();
    }
    // Frame time is counted from here, which keeps start-up work out of the first live frame.
    lastFrameWall_ = WallSeconds();
}

Host::~Host() {
    // The runtime goes first, while the clock, preferences, log sinks and services it was started
    // with are still in place.
    runtime_.reset();
    ConsoleToastsAndSounds::Uninstall();
    engine::PlayerPrefs::Close();
    engine::Debug::RemoveSink(printer_);
    if (fileLog_) engine::Debug::RemoveSink(fileLog_);
    engine::Application::SetUrlHandler(nullptr);
    engine::CrashReport::SetSink(nullptr);
    sdk::remoteconfig::RemoteConfigService::SetInstance(nullptr);
    sdk::analytics::AnalyticsClient::SetInstance(nullptr);
    // Other holders may keep the shared service alive, so its callback into this host is removed
    // by hand.
    mediation_->SetPresenter(nullptr);
    sdk::mediation::MediationService::SetInstance(nullptr);
    rateMe_->SetPresenter(nullptr);
    sdk::rateme::RateMeService::SetInstance(nullptr);
    engine::Clock::SetDevice(nullptr);
    if (options_.contentDir) engine::SetContentRoot({});
}

// The clock gets only this frame's time, because Background has already added the gap to it; the
// step gets both. After Background(5), Frame(0.02) moves the clock by 0.02 but steps 5.02 seconds.
void Host::Frame(double seconds) {
    clock_->Advance(seconds);
    // The first frame after the background sees the whole gap, which the engine clamps like any
    // long frame.
    const double gap = seconds + backgroundGap_;
    backgroundGap_ = 0.0;
    runtime_->Step(static_cast<float>(gap));
}

void Host::Background(double seconds) {
    clock_->Advance(seconds);
    backgroundGap_ += seconds;
}

void Host::IdleFrame() {
    // Simulated frames do not sleep, so they run as fast as the machine allows.
    if (options_.fixedStep) {
        Frame(kFixedFrameSeconds);
        return;
    }
    // A target of zero or less falls back to 60, which also keeps the division below from dividing
    // by zero.
    const int rate = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
    const double interval = 1.0 / rate;
    double now = WallSeconds();
    double elapsed = now - lastFrameWall_;
    if (elapsed < interval) {
        std::this_thread::sleep_for(std::chrono::duration<double>(interval - elapsed));
        // Measured again because a sleep can overrun: at 60 frames a second with 5 ms gone it asks
        // for about 11.7 ms but may take longer, and the frame must cover the real time.
        now = WallSeconds();
        elapsed = now - lastFrameWall_;
    }
    // Set before the pause check, so time spent in the background is counted once and not again by
    // the first frame after resume.
    lastFrameWall_ = now;
    if (paused_) {
        Background(elapsed);
        return;
    }
    Frame(elapsed);
}

void Host::RunFrames(int frames) {
    if (paused_) {
        out_ << "the game is in the background: no frame runs until resume\n";
        return;
    }
    // Quit is tested before each frame, so no further frame runs once the game has asked to end.
    for (int i = 0; i < frames && !engine::Application::quitRequested(); ++i) IdleFrame();
}

void Host::RunSeconds(double seconds) {
    // Only simulated time can jump. A live paused host goes on to the loop below, where IdleFrame
    // passes real time to Background.
    if (paused_ && options_.fixedStep) {
        // Suspended: the clocks move, the game does not.
        Background(seconds);
        return;
    }
    // A fraction of a frame rounds up: 0.01 s is 0.6 of a frame and runs one. Without the
    // tolerance, a quotient a hair above 60 would become 61.
    if (options_.fixedStep) {
        // Whole frames; the tolerance keeps 1 s at exactly 60 frames.
        RunFrames(static_cast<int>(std::ceil(seconds / kFixedFrameSeconds - 1e-9)));
        return;
    }
    const double until = WallSeconds() + seconds;
    while (WallSeconds() < until && !engine::Application::quitRequested()) IdleFrame();
}

void Host::PrintScreen(bool all) {
    auto& scenes = runtime_->Scenes();
    if (all) {
        for (engine::Scene* scene : scenes.AllScenes()) {
            if (scene == &scenes.DontDestroyOnLoadScene() && scene->rootCount() == 0) continue;
            bool active = scene == &scenes.GetActiveScene();
            out_ << "scene " << scene->name() << (active ? " (active)" : "") << "\n";
            for (engine::GameObject* root : scene->GetRootGameObjects())
                out_ << "  " << root->name << (root->activeSelf() ? "" : " (inactive)") << "\n";
        }
    } else {
        // Which scenes are in, on one line; the roots only in the full listing.
        std::string line;
        for (engine::Scene* scene : scenes.AllScenes()) {
            if (scene == &scenes.DontDestroyOnLoadScene()) continue;
            line += (line.empty() ? "" : ", ") + scene->name() + (scene == &scenes.GetActiveScene() ? " (active)" : "");
        }
        out_ << "scenes: " << line << "\n";
    }
    if (paused_) out_ << "the game is in the background (resume brings it back)\n";
    ConsoleScreen::Print(out_, {all, colour_});
    ConsoleToastsAndSounds::PrintOnScreen(out_, colour_);
    for (const std::string& line : mediation_->Presentation()) out_ << line << "\n";
    for (const std::string& line : rateMe_->Presentation()) out_ << line << "\n";
}

void Host::QuitCleanly() { runtime_->Quit(); }

Host::Outcome Host::Execute(std::string_view line) {
    auto words = SplitWords(line);
    // SplitWords never yields an empty word, so the first character exists; blank lines and #
    // comments do nothing.
    if (words.empty() || words[0][0] == '#') return Outcome::Continue;
    const std::string& cmd = words[0];
    const HostCommand* command = HostCommand::Find(cmd);
    if (!command) {
        out_ << "unknown command '" << ConsoleText::Escape(cmd) << "' (help lists the commands)\n";
        return Outcome::Continue;
    }
    // A backgrounded game hears no finger and no key.
    if (command->foregroundOnly && paused_) {
        out_ << cmd << ": the game is in the background (resume first)\n";
        return Outcome::Continue;
    }
    switch ((this->*command->handler)(words)) {
        case Result::Quit: return Outcome::Quit;
        // Leaves without QuitCleanly, and Run turns it into kCrashExitCode instead of 0.
        case Result::Crash: return Outcome::Crash;
        case Result::Misused: out_ << "usage: " << command->usage << "\n"; break;
        case Result::Done: break;
    }
    // The frames a command ran may have asked the game to quit.
    if (engine::Application::quitRequested()) {
        QuitCleanly();
        return Outcome::Quit;
    }
    return Outcome::Continue;
}

// Returns 0 after a quit or the end of input and kCrashExitCode after a crash. Both modes hand
// each line to Execute; they differ in what happens between lines.
int Host::Run(std::istream& in, bool interactive) {
    std::string line;
    if (!interactive) {
        while (std::getline(in, line)) {
            // getline leaves the '\r' of a script with CRLF line ends, which could otherwise reach
            // the echo as a visible escape.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            auto trimmed = SplitWords(line);
            // Each command is echoed ahead of its output; blank lines and comments leave no trace.
            if (!trimmed.empty() && trimmed[0][0] != '#') out_ << "> " << ConsoleText::Escape(ConsoleInput::Echo(trimmed, line)) << "\n";
            Outcome outcome = Execute(line);
            out_.flush();
            if (outcome == Outcome::Quit) return 0;
            if (outcome == Outcome::Crash) return kCrashExitCode;
        }
        // The end of a script is a clean quit.
        QuitCleanly();
        return 0;
    }
    // At the terminal the game keeps running between commands.
    out_ << "zelta: type help for the commands\n";
    out_.flush();
    while (true) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        // With a fixed step nothing happens between commands, so poll waits without limit. Live,
        // it returns at once and the sleep inside IdleFrame paces the loop.
        int ready = poll(&fd, 1, options_.fixedStep ? -1 : 0);
        if (ready > 0) {
            // End of input, such as Ctrl+D, leaves the loop for the clean quit at the end.
            if (!std::getline(in, line)) break;
            Outcome outcome = Execute(line);
            out_.flush();
            if (outcome == Outcome::Quit) return 0;
            if (outcome == Outcome::Crash) return kCrashExitCode;
        } else if (!options_.fixedStep) {
            IdleFrame();
            // No command ran here, so Execute cannot notice a quit asked for by this frame.
            if (engine::Application::quitRequested()) {
                QuitCleanly();
                return 0;
            }
        }
    }
    QuitCleanly();
    return 0;
}

}  // namespace zelta::host
