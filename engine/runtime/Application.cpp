/*
 * Keeps process-wide application settings in one static record behind plain accessors. Version and
 * platform come from the device facts, while quit listeners are held by the current Runtime. Quit
 * ends nothing itself; it raises a flag for the host to read.
 */
#include "engine/runtime/Application.h"

#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
struct AppState {
    int targetFrameRate = -1;
    std::filesystem::path dataPath;
    std::function<void(const std::string&)> urlHandler;
    bool quitRequested = false;
    bool playing = true;
};
AppState& State() {
    static AppState state;
    return state;
}
}  // namespace

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
// Refers to the stored path, so a later SetPersistentDataPath changes what the caller sees.
const std::filesystem::path& Application::persistentDataPath() { return State().dataPath; }
void Application::SetPersistentDataPath(std::filesystem::path folder) { State().dataPath = std::move(folder); }
std::string Application::version() { return Device::Facts().appVersion; }
std::string Application::platform() { return Device::Facts().platform; }

void Application::OpenURL(const std::string& url) {
    // Without a handler the link just goes to the log.
    if (State().urlHandler) {
        State().urlHandler(url);
    } else {
        Debug::Log("open URL " + url);
    }
}
void Application::SetUrlHandler(std::function<void(const std::string&)> handler) { State().urlHandler = std::move(handler); }

// The flag stays up until ClearQuitRequest.
void Application::Quit() { State().quitRequested = true; }
bool Application::quitRequested() { return State().quitRequested; }
void Application::ClearQuitRequest() { State().quitRequested = false; }

bool Application::isPlaying() { return State().playing; }
void Application::SetIsPlaying(bool playing) { State().playing = playing; }

// Needs a running Runtime: Runtime::Current throws InvalidOperation when there is none.
void Application::AddQuittingListener(std::function<void()> listener) {
    Runtime::Current().QuittingListeners().push_back(std::move(listener));
}

}  // namespace engine
