#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/culture/AsciiText.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpStatus.h"
#include "engine/net/Url.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

struct Settings {
    std::vector<std::pair<std::string, std::string>> defaultHeaders;
    std::string certificateAuthorities;
};

Settings& Global() {
    static Settings settings;
    return settings;
}

struct Known {
    const Runtime* runtime;
    std::weak_ptr<HttpClient> client;
};

std::vector<Known>& KnownClients() {
    static std::vector<Known> known;
    return known;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The error texts the game reads, by what went wrong.
std::string ConnectionErrorText(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve destination host";
        case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
        case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
        case CURLE_PEER_FAILED_VERIFICATION: return "SSL CA certificate error";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE: return "Unable to complete SSL connection";
        case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported Protocol";
        case CURLE_URL_MALFORMAT: return "Malformed URL";
        case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE: return "Received no data in response";
        default: return "Unknown Error";
    }
}

}  // namespace

struct HttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        t->request->response_.append(data, size * count);
        return size * count;
    }
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        std::string_view line(data, size * count);
        // A new status line (after a redirect or a 100 Continue) starts a new header set.
        if (line.rfind("HTTP/", 0) == 0) {
            t->request->responseHeaders_.clear();
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
            t->request->responseHeaders_.emplace_back(std::string(ascii::Trim(line.substr(0, colon))),
                                                      std::string(ascii::Trim(line.substr(colon + 1))));
        }
        return size * count;
    }
};

HttpClient::HttpClient() {
    InitCurlOnce();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    for (auto& transfer : running_) Release(*transfer);
    running_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient& HttpClient::Current() {
    Runtime& runtime = Runtime::Current();
    auto& known = KnownClients();
    std::erase_if(known, [](const Known& k) { return k.client.expired(); });
    for (const auto& k : known)
        if (k.runtime == &runtime)
            if (auto c = k.client.lock()) return *c;
    // The frame systems own the client, so transfers end with their runtime.
    auto client = std::make_shared<HttpClient>();
    runtime.AddSystem(SystemStage::Completions, [client] { client->Poll(); });
    known.push_back({&runtime, client});
    return *client;
}

void HttpClient::SetDefaultHeader(std::string name, std::string value) {
    auto& headers = Global().defaultHeaders;
    for (auto& [n, v] : headers)
        if (ascii::EqualsIgnoreCase(n, name)) {
            v = std::move(value);
            return;
        }
    headers.emplace_back(std::move(name), std::move(value));
}

void HttpClient::RemoveDefaultHeader(const std::string& name) {
    std::erase_if(Global().defaultHeaders, [&](const auto& h) { return ascii::EqualsIgnoreCase(h.first, name); });
}

const std::vector<std::pair<std::string, std::string>>& HttpClient::DefaultHeaders() { return Global().defaultHeaders; }

void HttpClient::SetCertificateAuthorities(std::string pemPath) { Global().certificateAuthorities = std::move(pemPath); }

void HttpClient::Start(const std::shared_ptr<HttpRequest>& request) {
    if (!Url::IsHttp(request->url())) {
        request->detail_ = "not an absolute http or https address: '" + request->url() + "'";
        request->error_ = "Malformed URL";
        refused_.push_back(request);
        return;
    }
    if (!Device::IsInternetReachable()) {
        request->detail_ = "the device is offline";
        request->error_ = "Cannot resolve destination host";
        refused_.push_back(request);
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may only lead to https: never from a secure address down to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!Global().certificateAuthorities.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, Global().certificateAuthorities.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (request->timeout() > 0.0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request->timeout() * 1000.0)));
    if (request->method() == HttpRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request->body().size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request->body().c_str());
    }
    auto addHeader = [&](const std::string& name, const std::string& value) {
        std::string line = name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    };
    for (const auto& header : Global().defaultHeaders) {
        bool overridden = std::any_of(request->requestHeaders().begin(), request->requestHeaders().end(),
                                      [&](const auto& h) { return ascii::EqualsIgnoreCase(h.first, header.first); });
        if (!overridden) addHeader(header.first, header.second);
    }
    for (const auto& [name, value] : request->requestHeaders()) addHeader(name, value);
    // No "Expect: 100-continue" round trip on POST bodies.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    request->transfer_ = transfer.get();
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    running_.push_back(std::move(transfer));
}

void HttpClient::Release(Transfer& transfer) {
    if (transfer.easy) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }
    if (transfer.headers) {
        curl_slist_free_all(transfer.headers);
        transfer.headers = nullptr;
    }
}

void HttpClient::Abort(HttpRequest& request) {
    for (size_t i = 0; i < running_.size(); ++i) {
        if (running_[i]->request.get() != &request) continue;
        std::unique_ptr<Transfer> transfer = std::move(running_[i]);
        running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
        Release(*transfer);
        transfer->request->Finish(HttpResult::ConnectionError, 0, "Request aborted", "aborted by the caller");
        return;
    }
}

void HttpClient::Deliver(const std::shared_ptr<HttpRequest>& request, Transfer& transfer, int code) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    auto result = static_cast<CURLcode>(code);
    std::string detail = transfer.errorBuffer[0] ? std::string(transfer.errorBuffer) : std::string(curl_easy_strerror(result));
    Release(transfer);
    if (result != CURLE_OK) {
        request->Finish(HttpResult::ConnectionError, status, ConnectionErrorText(result), detail);
    } else if (status >= 400) {
        request->Finish(HttpResult::ProtocolError, status, HttpStatus::ErrorText(status), {});
    } else {
        request->Finish(HttpResult::Success, status, {}, {});
    }
}

void HttpClient::Poll() {
    // Settled after the bookkeeping: a continuation may start or abort requests.
    std::vector<std::shared_ptr<HttpRequest>> refused = std::move(refused_);
    refused_.clear();
    std::vector<std::pair<std::unique_ptr<Transfer>, int>> finished;
    if (!running_.empty()) {
        auto* multi = static_cast<CURLM*>(multi_);
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* done = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&done));
            auto it = std::find_if(running_.begin(), running_.end(), [&](const auto& t) { return t.get() == done; });
            if (it == running_.end()) continue;
            finished.emplace_back(std::move(*it), static_cast<int>(message->data.result));
            running_.erase(it);
        }
    }
    for (auto& request : refused) request->Finish(HttpResult::ConnectionError, 0, request->error_, request->detail_);
    for (auto& [transfer, code] : finished) Deliver(transfer->request, *transfer, code);
}

}  // namespace engine
