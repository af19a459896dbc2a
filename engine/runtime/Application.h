#pragma once
// Application-wide facts and requests: frame-rate target, data folder, links, quit.
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class Application {
public:
    // -1: no cap (the host's default rate).
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path folder);

    static std::string version();
    static std::string platform();

    // Links are never handed to a browser: the host prints them.
    static void OpenURL(const std::string& url);
    static void SetUrlHandler(std::function<void(const std::string&)> handler);

    // Asks the host to quit cleanly after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();

    // True while the game plays; false stands for the editor's edit mode, where editor tools run and
    // localised texts show their fallbacks. The host and test worlds play.
    static bool isPlaying();
    static void SetIsPlaying(bool playing);

    // Called once when the application quits, after the components' own quit callbacks.
    static void AddQuittingListener(std::function<void()> listener);
};

}  // namespace engine
