#pragma once
// Test servers on 127.0.0.1 at an ephemeral port, run on their own thread and stopped with the
// test, and a frame pump with a real-time bound for waiting on them.
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/testing/World.h"

namespace net_tests {

// A self-signed certificate for 127.0.0.1 (also its own authority) in a temporary folder.
class SelfSignedCertificate {
public:
    SelfSignedCertificate() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zelta-cert-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        dir_ = pattern;
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(cert, key, EVP_sha256());
        BIO* out = BIO_new_file(certPath().c_str(), "w");
        PEM_write_bio_X509(out, cert);
        BIO_free(out);
        out = BIO_new_file(keyPath().c_str(), "w");
        PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
        BIO_free(out);
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    ~SelfSignedCertificate() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string certPath() const { return (dir_ / "cert.pem").string(); }
    std::string keyPath() const { return (dir_ / "key.pem").string(); }

private:
    std::filesystem::path dir_;
};

class LoopbackServer {
public:
    // Routes are set on the server before it starts listening; slow handlers call HoldReply on the
    // server they are given.
    using Routes = std::function<void(httplib::Server&, LoopbackServer&)>;
    explicit LoopbackServer(const Routes& routes, const SelfSignedCertificate* tls = nullptr) {
        if (tls) server_ = std::make_unique<httplib::SSLServer>(tls->certPath().c_str(), tls->keyPath().c_str());
        else server_ = std::make_unique<httplib::Server>();
        // One request per connection, so stopping never waits out a client's idle keep-alive.
        server_->set_keep_alive_max_count(1);
        server_->set_logger([this](const httplib::Request&, const httplib::Response&) { ++hits; });
        routes(*server_, *this);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~LoopbackServer() {
        ReleaseSlowReplies();
        server_->stop();
        if (thread_.joinable()) thread_.join();
    }

    int port() const { return port_; }
    std::string Url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    // For slow handlers: waits up to `limit`, or until the test ends.
    void HoldReply(std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> lock(mutex_);
        released_.wait_for(lock, limit, [this] { return release_; });
    }
    void ReleaseSlowReplies() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }

    std::atomic<int> hits{0};

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

// Runs frames (and lets real time pass) until the condition holds or `maxSeconds` of real time have
// gone; returns the condition.
inline bool PumpUntil(engine::testing::World& world, const std::function<bool()>& condition, double maxSeconds = 5.0) {
    auto start = std::chrono::steady_clock::now();
    while (!condition()) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > maxSeconds) return false;
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace net_tests
