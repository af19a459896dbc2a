#pragma once
// The HTTP client of one runtime: libcurl's multi interface, advanced once a frame at the frame's
// completion stage, so every result is delivered on the main thread between frames' work. Default
// headers and the trusted certificate store are process-wide settings.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpRequest;
struct CurlLibrary;

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of the current runtime, made and hooked into its frame on first use.
    static HttpClient& Current();

    // Headers every request carries unless it sets its own of the same name.
    static void SetDefaultHeader(std::string name, std::string value);
    static void RemoveDefaultHeader(const std::string& name);
    static const std::vector<std::pair<std::string, std::string>>& DefaultHeaders();
    // A PEM file of certificate authorities to trust instead of the system's; empty for the system's.
    // Verification of peer and host name stays on either way.
    static void SetCertificateAuthorities(std::string pemPath);

    // Replayable runs (the host's fixed steps): a reply reaches the game at a frame fixed by the
    // frames' own time, never by how long the network took. A request is looked at once
    // kReplayRoundTripSeconds of frame time after its start (or at its time-out, when that is
    // shorter); that frame waits for the real reply, as long as the request's time-out allows, and
    // delivers it, while a timed-out request is delivered at the frame its time-out after its start.
    // Requests without a time-out get kReplayLimitSeconds.
    static constexpr double kReplayRoundTripSeconds = 0.1;
    static constexpr double kReplayLimitSeconds = 30.0;
    void SetReplayable(bool replayable) { replayable_ = replayable; }
    bool replayable() const { return replayable_; }

    void Start(const std::shared_ptr<HttpRequest>& request);
    void Abort(HttpRequest& request);
    // Drives the transfers and delivers the finished ones.
    void Poll();
    size_t RunningCount() const;

private:
    struct Transfer;
    struct Outcome;
    // A finished transfer of a replayable run, kept until its frame comes.
    struct Held;
    Outcome Conclude(Transfer& transfer, int code);
    void Release(Transfer& transfer);
    // Drives the transfers once, without waiting, and moves the finished ones to `finished`.
    void Collect(std::vector<std::pair<std::unique_ptr<Transfer>, int>>& finished);
    void PollReplayable(std::vector<std::pair<std::unique_ptr<Transfer>, int>>& finished);

    const CurlLibrary* curl_ = nullptr;  // loaded by the first transfer, with multi_
    void* multi_ = nullptr;
    bool replayable_ = false;
    uint64_t started_ = 0;  // requests started so far, for a delivery order that never depends on the network
    std::vector<std::unique_ptr<Transfer>> running_;
    std::vector<std::shared_ptr<HttpRequest>> refused_;  // failed before any transfer, delivered next poll
    std::vector<Held> held_;
};

}  // namespace engine
