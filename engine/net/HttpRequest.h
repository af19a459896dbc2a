#pragma once
// One HTTP request: GET or POST to an absolute http/https address, with headers, a body and a
// time-out. Send() hands it to the current runtime's client, which advances it once a frame on the
// main thread; the returned task succeeds when the request has finished, whatever its result, and
// the result, status, body and error text are read here. Certificates are always verified.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

enum class HttpResult {
    InProgress,       // not sent, or not finished
    Success,          // an answer with a status below 400
    ConnectionError,  // no answer: name resolution, connection, TLS, time-out, abort, bad address
    ProtocolError,    // an answer with an error status (400 and above)
};

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    enum class Method { Get, Post };

    static std::shared_ptr<HttpRequest> Get(std::string url);
    static std::shared_ptr<HttpRequest> Post(std::string url, std::string body, std::string contentType = "application/json");

    HttpRequest(Method method, std::string url);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Before Send. A request header replaces a client default of the same name.
    void SetRequestHeader(std::string name, std::string value);
    void SetBody(std::string body) { body_ = std::move(body); }
    // The whole request's limit in seconds; 0 or less for none.
    void SetTimeout(double seconds) { timeoutSeconds_ = seconds; }

    // Starts the request; a second call returns the same task.
    Task Send();
    // Ends a running request as a connection error ("Request aborted").
    void Abort();

    bool isDone() const { return result_ != HttpResult::InProgress; }
    HttpResult result() const { return result_; }
    long responseCode() const { return responseCode_; }
    // The response body.
    const std::string& text() const { return response_; }
    // Empty on success; "Request timeout", "Cannot connect to destination host", "HTTP/1.1 500
    // Internal Server Error", ...
    const std::string& error() const { return error_; }
    // The transport's own description of a connection error, for logs.
    const std::string& detail() const { return detail_; }
    // A response header by name (any case); empty when absent.
    std::string GetResponseHeader(std::string_view name) const;

    const std::string& url() const { return url_; }
    Method method() const { return method_; }
    const std::string& body() const { return body_; }
    double timeout() const { return timeoutSeconds_; }
    const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return headers_; }

private:
    friend class HttpClient;
    void Finish(HttpResult result, long code, std::string error, std::string detail);

    Method method_;
    std::string url_;
    std::string body_;
    double timeoutSeconds_ = 0.0;
    std::vector<std::pair<std::string, std::string>> headers_;

    bool sent_ = false;
    TaskCompletionSource completion_;
    HttpResult result_ = HttpResult::InProgress;
    long responseCode_ = 0;
    std::string response_;
    std::string error_;
    std::string detail_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    void* transfer_ = nullptr;  // the client's transfer while running
};

}  // namespace engine
