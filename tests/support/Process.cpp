/*
 * Starts the game host with fork and execv, its three standard streams tied to files in a
 * temporary folder. RunHost writes the input before the fork, waits for the child to end, then
 * reads both outputs back and removes the folder.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zelta::testsupport {

std::filesystem::path HostExecutable() { return ZELTA_EXECUTABLE; }

std::filesystem::path SourceDir() { return ZELTA_SOURCE_DIR; }

ProcessResult RunHost(const std::vector<std::string>& args, const std::string& stdinText) {
    auto dir = std::filesystem::temp_directory_path() / ("zelta-run-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto inPath = dir / "stdin.txt", outPath = dir / "stdout.txt", errPath = dir / "stderr.txt";
    { std::ofstream(inPath, std::ios::binary) << stdinText; }
    pid_t pid = fork();
    if (pid == 0) {
        int in = open(inPath.c_str(), O_RDONLY);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::string exe = HostExecutable().string();
        std::vector<char*> argv{exe.data()};
        // argv points into exe and copy, so both must stay alive until execv.
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when execv fails; _exit skips the static destructors inherited from the
        // test program.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ProcessResult r;
    // Death by a signal gives 128 plus its number, so SIGKILL (9) reads as 137.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = ReadFile(outPath);
    r.err = ReadFile(errPath);
    std::filesystem::remove_all(dir);
    return r;
}

}  // namespace zelta::testsupport
