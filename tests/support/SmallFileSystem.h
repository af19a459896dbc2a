#pragma once
// A small file system of a test's own: a tmpfs mounted in a mount namespace private to this
// process (and the processes it starts), so nothing leaks to the machine. It can be made
// read-only, which stops root too, or filled to the last byte. Where the process may not mount,
// ok() is false and why() says so.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace zelta::testsupport {

class SmallFileSystem {
public:
    SmallFileSystem(std::filesystem::path at, size_t bytes) : at_(std::move(at)) {
        std::filesystem::create_directories(at_);
        if (!PrivateMounts(why_)) return;
        const std::string options = "size=" + std::to_string(bytes);
        if (mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            why_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallFileSystem() {
        if (mounted_) umount2(at_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool ok() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::filesystem::path& path() const { return at_; }

    bool ReadOnly(bool on) {
        return mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | (on ? MS_RDONLY : 0), nullptr) == 0;
    }
    // Takes every free byte with a file of its own.
    void Fill() {
        int fd = ::open((at_ / ".filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0) return;
        std::vector<char> block(4096, 'f');
        for (size_t size : {size_t{4096}, size_t{512}, size_t{1}})
            while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        ::close(fd);
    }
    void Free() {
        std::error_code ec;
        std::filesystem::remove(at_ / ".filler", ec);
    }

private:
    static bool PrivateMounts(std::string& why) {
        static int state = 0;
        static std::string failure;
        if (state == 0) {
            if (unshare(CLONE_NEWNS) != 0) {
                failure = std::string("no mount namespace of its own: ") + std::strerror(errno);
                state = -1;
            } else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
                failure = std::string("cannot make the mounts private: ") + std::strerror(errno);
                state = -1;
            } else {
                state = 1;
            }
        }
        why = failure;
        return state == 1;
    }

    std::filesystem::path at_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace zelta::testsupport
