#pragma once
// The HTTP client of one runtime: libcurl's multi interface, advanced once a frame at the frame's
// completion stage, so every result is delivered on the main thread between frames' work. Default
// headers and the trusted certificate store are process-wide settings.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpRequest;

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

    void Start(const std::shared_ptr<HttpRequest>& request);
    void Abort(HttpRequest& request);
    // Drives the transfers and delivers the finished ones.
    void Poll();
    size_t RunningCount() const { return running_.size() + refused_.size(); }

private:
    struct Transfer;
    void Deliver(const std::shared_ptr<HttpRequest>& request, Transfer& transfer, int code);
    void Release(Transfer& transfer);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> running_;
    std::vector<std::shared_ptr<HttpRequest>> refused_;  // failed before any transfer, delivered next poll
};

}  // namespace engine
