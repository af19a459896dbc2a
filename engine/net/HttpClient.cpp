/*
 * Runs HTTP requests on libcurl's multi interface without blocking in live mode, and hands the
 * results out from the frame loop. Start either queues a refusal or adds a transfer; Poll, called
 * in the Completions stage, moves the transfers on and calls Finish on the requests that are done.
 * In replayable mode a result is first held until a frame time worked out from the request's
 * start, so network speed does not decide the frame in which it shows. A request sits in refused_,
 * running_ or held_ until then. Header and certificate settings are shared by all clients.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/culture/AsciiText.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpStatus.h"
#include "engine/net/Url.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Read when a request starts, so a change affects later requests and not those already running.
struct Settings {
    std::vector<std::pair<std::string, std::string>> defaultHeaders;
    std::string certificateAuthorities;
};

// Built on first use, so settings can be made even from another file's static initialisers.
Settings& Global() {
    static Settings settings;
    return settings;
}

// The runtime pointer is only compared, never followed. The client is held weakly so that this
// list does not keep it alive after its runtime has gone.
struct Known {
    const Runtime* runtime;
    std::weak_ptr<HttpClient> client;
};

std::vector<Known>& KnownClients() {
    static std::vector<Known> known;
    return known;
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

// A monotonic clock with an arbitrary zero, so only differences between two readings mean
// anything.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Frame times of one run repeat exactly; the margin only absorbs the sum's last bit.
bool Reached(double now, double due) { return now + 1e-9 >= due; }

}  // namespace

// What a transfer came to, copied out so that it outlives the curl handle. timedOut is kept apart
// because it changes how long a replayable run holds the result.
struct HttpClient::Outcome {
    HttpResult result = HttpResult::InProgress;
    long status = 0;
    std::string error;
    std::string detail;
    bool timedOut = false;
};

// A concluded request waiting for frame time to reach due. Its curl handles are already released;
// order restores the starting order among results delivered together.
struct HttpClient::Held {
    std::shared_ptr<HttpRequest> request;
    double due = 0.0;
    uint64_t order = 0;
    Outcome outcome;
};

namespace {

// The time-out a replayable run holds a request to.
double ReplayLimit(const HttpRequest& request) {
    return request.timeout() > 0.0 ? request.timeout() : HttpClient::kReplayLimitSeconds;
}

}  // namespace

// libcurl keeps raw pointers to this object and its error buffer, so it must stay at one address
// until Release. That is why it lives in a unique_ptr: moving it between lists moves the pointer
// only.
struct HttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    uint64_t order = 0;
    double startedAt = 0.0;      // frame time
    double startedSteady = 0.0;  // wall time, to bound a replayable run's wait

    // Called once for each piece of the body, which is not null-terminated. libcurl takes any
    // return value other than the full size as an error and ends the transfer.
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
            // Splits at the first colon, so a value with colons stays whole: "X-Time: 10:20" gives
            // "X-Time" and "10:20". Repeated names stay separate entries, and the blank line that
            // ends the headers has no colon and is skipped.
            t->request->responseHeaders_.emplace_back(std::string(ascii::Trim(line.substr(0, colon))),
                                                      std::string(ascii::Trim(line.substr(colon + 1))));
        }
        return size * count;
    }
};

// The transport is set up by the first transfer.
HttpClient::HttpClient() = default;

// Each easy handle has to leave the multi handle before that is cleaned up. Finish is not called
// for requests still pending.
HttpClient::~HttpClient() {
    for (auto& transfer : running_) Release(*transfer);
    running_.clear();
    if (multi_) curl_->multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient& HttpClient::Current() {
    Runtime& runtime = Runtime::Current();
    auto& known = KnownClients();
    // A new Runtime can get the address of a destroyed one, so a matching pointer is not enough:
    // the client must also still lock.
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

// Names match regardless of case. A replacement keeps the first spelling and position: setting
// "Accept" and then "accept" leaves one entry, "Accept", with the new value.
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

// Does not call Finish itself: a refused request waits in refused_ for the next Poll, so callers
// get every outcome the same way. The checks run in order and the first to fail sets the error.
void HttpClient::Start(const std::shared_ptr<HttpRequest>& request) {
    if (!Url::IsHttp(request->url())) {
        request->detail_ = "not an absolute http or https address: '" + request->url() + "'";
        request->error_ = "Malformed URL";
        refused_.push_back(request);
        return;
    }
    // The requests carry keys and the device id: never in clear text past this machine.
    if (!Url::IsSecureHttp(request->url())) {
        request->detail_ = "plain http is refused, only https leaves the device: '" + request->url() + "'";
        request->error_ = "Unsupported Protocol";
        refused_.push_back(request);
        return;
    }
    if (!Device::IsInternetReachable()) {
        request->detail_ = "the device is offline";
        // The same text as for a failed host lookup, so game code sees one error for both.
        request->error_ = "Cannot resolve destination host";
        refused_.push_back(request);
        return;
    }
    // After a failure multi_ stays null and the next request tries again. A failed library load is
    // remembered by CurlLibrary, though, so only multi_init is really repeated.
    if (!multi_) {
        const char* why = "";
        curl_ = CurlLibrary::Get(&why);
        if (curl_) multi_ = curl_->multi_init();
        if (!multi_) {
            request->detail_ = curl_ ? "the transport could not be set up" : why;
            request->error_ = "Unknown Error";
            refused_.push_back(request);
            return;
        }
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    CURL* easy = curl_->easy_init();
    transfer->easy = easy;
    // libcurl copies string options, so the strings need not outlive these calls. The header list,
    // the error buffer and the callback pointers are not copied.
    curl_->easy_setopt(easy, CURLOPT_URL, request->url().c_str());
    curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may only lead to https: never from a secure address down to plain http.
    curl_->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_->easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    // Keeps libcurl from using signals for its time-outs, which do not mix with several threads.
    curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!Global().certificateAuthorities.empty()) curl_->easy_setopt(easy, CURLOPT_CAINFO, Global().certificateAuthorities.c_str());
    curl_->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_->easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_->easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_->easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_->easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    const double timeout = replayable_ ? ReplayLimit(*request) : request->timeout();
    // Rounded up because libcurl reads 0 as no time-out: 0.0004 s is 0.4 ms and becomes 1, where
    // truncation would remove the limit. In live mode a request without a time-out gets none here.
    if (timeout > 0.0) curl_->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(timeout * 1000.0)));
    if (request->method() == HttpRequest::Method::Post) {
        curl_->easy_setopt(easy, CURLOPT_POST, 1L);
        // Must come before COPYPOSTFIELDS, which copies this many bytes. Without it libcurl would
        // measure the body up to its first zero byte.
        curl_->easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request->body().size()));
        curl_->easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request->body().c_str());
    }
    auto addHeader = [&](const std::string& name, const std::string& value) {
        std::string line = name + ": " + value;
        // The append returns the list head, which has to be stored because the first call creates
        // the list. The text itself is copied.
        transfer->headers = curl_->slist_append(transfer->headers, line.c_str());
    };
    for (const auto& header : Global().defaultHeaders) {
        // A request's own header replaces the default of the same name, regardless of case, so the
        // two are not both sent.
        bool overridden = std::any_of(request->requestHeaders().begin(), request->requestHeaders().end(),
                                      [&](const auto& h) { return ascii::EqualsIgnoreCase(h.first, header.first); });
        if (!overridden) addHeader(header.first, header.second);
    }
    for (const auto& [name, value] : request->requestHeaders()) addHeader(name, value);
    // No "Expect: 100-continue" round trip on POST bodies.
    transfer->headers = curl_->slist_append(transfer->headers, "Expect:");
    // libcurl uses this list without copying it, so it may be freed only after the easy handle is
    // cleaned up; Release keeps that order.
    curl_->easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    // Counts from 1 in starting order. Refused requests return earlier and take no number.
    transfer->order = ++started_;
    transfer->startedAt = Time::realtimeSinceStartup();
    transfer->startedSteady = SteadySeconds();
    request->transfer_ = transfer.get();
    // Adding the handle sends nothing yet; the multi_perform in Collect drives the transfer.
    curl_->multi_add_handle(static_cast<CURLM*>(multi_), easy);
    running_.push_back(std::move(transfer));
}

// Clearing the pointers makes a second call harmless. The handle leaves the multi handle first,
// then is cleaned up, and the header list it refers to goes last.
void HttpClient::Release(Transfer& transfer) {
    if (transfer.easy) {
        curl_->multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
        curl_->easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }
    if (transfer.headers) {
        curl_->slist_free_all(transfer.headers);
        transfer.headers = nullptr;
    }
}

// Takes the entry out of its list before calling Finish, since a continuation may start or abort
// other requests and change these vectors. The local pointer keeps the request alive meanwhile. A
// request in neither list is left alone.
void HttpClient::Abort(HttpRequest& request) {
    for (size_t i = 0; i < running_.size(); ++i) {
        if (running_[i]->request.get() != &request) continue;
        std::unique_ptr<Transfer> transfer = std::move(running_[i]);
        running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
        Release(*transfer);
        transfer->request->Finish(HttpResult::ConnectionError, 0, "Request aborted", "aborted by the caller");
        return;
    }
    // The response may already be here, but it has not been delivered, so the abort still decides
    // the result.
    for (size_t i = 0; i < held_.size(); ++i) {
        if (held_[i].request.get() != &request) continue;
        std::shared_ptr<HttpRequest> aborted = std::move(held_[i].request);
        held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
        aborted->Finish(HttpResult::ConnectionError, 0, "Request aborted", "aborted by the caller");
        return;
    }
}

// Refused and held requests count too, because their Finish is still to come.
size_t HttpClient::RunningCount() const { return running_.size() + refused_.size() + held_.size(); }

// The status and error text must be read before Release destroys the handle. A transport error
// outranks the status: a 200 reply cut off midway ends as ConnectionError, with the status still
// 200.
HttpClient::Outcome HttpClient::Conclude(Transfer& transfer, int code) {
    Outcome outcome;
    curl_->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &outcome.status);
    auto result = static_cast<CURLcode>(code);
    // libcurl may leave the buffer empty even on failure, so its general text for the code stands
    // in.
    std::string detail = transfer.errorBuffer[0] ? std::string(transfer.errorBuffer) : std::string(curl_->easy_strerror(result));
    Release(transfer);
    if (result != CURLE_OK) {
        outcome.result = HttpResult::ConnectionError;
        outcome.error = ConnectionErrorText(result);
        outcome.detail = std::move(detail);
        outcome.timedOut = result == CURLE_OPERATION_TIMEDOUT;
    } else if (outcome.status >= 400) {
        // Only 400 and above count as errors: 404 ends here, while 304 is a success.
        outcome.result = HttpResult::ProtocolError;
        outcome.error = HttpStatus::ErrorText(outcome.status);
    } else {
        outcome.result = HttpResult::Success;
    }
    return outcome;
}

// Moves ended transfers from running_ to finished without waiting. The early return also covers a
// client whose multi_ was never created, as nothing can be running then.
void HttpClient::Collect(std::vector<std::pair<std::unique_ptr<Transfer>, int>>& finished) {
    if (running_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int stillRunning = 0;
    curl_->multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_->multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* done = nullptr;
        curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&done));
        auto it = std::find_if(running_.begin(), running_.end(), [&](const auto& t) { return t.get() == done; });
        if (it == running_.end()) continue;
        // The result code is copied now because libcurl's message becomes invalid once the handle
        // is removed, which Conclude does later.
        finished.emplace_back(std::move(*it), static_cast<int>(message->data.result));
        running_.erase(it);
    }
}

// Ties results to frame time. Once a transfer's look time has come, the frame blocks until it
// ends; the outcome then goes to held_ with a due time that does not depend on how fast the
// network was.
void HttpClient::PollReplayable(std::vector<std::pair<std::unique_ptr<Transfer>, int>>& finished) {
    const double now = Time::realtimeSinceStartup();
    // The first look at a transfer: this frame waits for whatever it still needs.
    auto looksNow = [now](const Transfer& t) {
        // A time-out shorter than the round trip brings the look forward: a request started at
        // 10.0 with such a limit of 0.05 s is waited for from 10.05.
        return Reached(now, t.startedAt + std::min(kReplayRoundTripSeconds, ReplayLimit(*t.request)));
    };
    while (true) {
        // The transport ends a transfer at its own time-out; the margin only guards against one that
        // never says so.
        const double steady = SteadySeconds();
        for (size_t i = 0; i < running_.size();) {
            Transfer& t = *running_[i];
            // Measured in wall time, as frame time stands still during this loop. With a limit of
            // 10 s, a transfer is given up after more than 15 s and reported as timed out.
            if (looksNow(t) && steady - t.startedSteady > ReplayLimit(*t.request) + 5.0) {
                finished.emplace_back(std::move(running_[i]), static_cast<int>(CURLE_OPERATION_TIMEDOUT));
                running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        if (std::none_of(running_.begin(), running_.end(), [&](const auto& t) { return looksNow(*t); })) break;
        // Sleeps until there is socket activity or 20 ms have passed, so the loop does not spin;
        // Collect then does the actual work.
        curl_->multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, 20, nullptr);
        Collect(finished);
    }
    for (auto& [transfer, code] : finished) {
        Held held;
        held.request = transfer->request;
        held.order = transfer->order;
        held.outcome = Conclude(*transfer, code);
        // A time-out shows only after the full limit, other outcomes after the round trip: started
        // at 3.0 with a limit of 10, a time-out is due at 13.0. Transfers that ended before their
        // look time are held the same way.
        const double wait = held.outcome.timedOut ? ReplayLimit(*held.request)
                                                  : std::min(kReplayRoundTripSeconds, ReplayLimit(*held.request));
        held.due = transfer->startedAt + wait;
        held_.push_back(std::move(held));
    }
    // Poll goes through this list afterwards, so it must be empty or the transfers would be
    // concluded twice.
    finished.clear();
}

void HttpClient::Poll() {
    // Settled after the bookkeeping: a continuation may start or abort requests.
    std::vector<std::shared_ptr<HttpRequest>> refused = std::move(refused_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    refused_.clear();
    std::vector<std::pair<std::unique_ptr<Transfer>, int>> finished;
    Collect(finished);
    std::vector<Held> due;
    if (replayable_) {
        PollReplayable(finished);
        const double now = Time::realtimeSinceStartup();
        // Entries not yet due move to the front and stay in held_; the rest go to the local list,
        // so continuations can change held_ freely.
        auto split = std::stable_partition(held_.begin(), held_.end(), [now](const Held& h) { return !Reached(now, h.due); });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(held_.end()));
        held_.erase(split, held_.end());
        // Delivers in starting order, whichever reply came in first, so continuations run in a
        // repeatable order.
        std::sort(due.begin(), due.end(), [](const Held& a, const Held& b) { return a.order < b.order; });
    }
    for (auto& request : refused) request->Finish(HttpResult::ConnectionError, 0, request->error_, request->detail_);
    for (auto& [transfer, code] : finished) {
        // Releases the curl handle before Finish runs, so a continuation finds this transfer
        // already closed. In replayable mode the list is empty here.
        Outcome outcome = Conclude(*transfer, code);
        transfer->request->Finish(outcome.result, outcome.status, std::move(outcome.error), std::move(outcome.detail));
    }
    for (Held& held : due)
        held.request->Finish(held.outcome.result, held.outcome.status, std::move(held.outcome.error), std::move(held.outcome.detail));
}

}  // namespace engine
