/*
 * Carries one request from its construction to its result. The factories and setters fill in what
 * is to be sent, and Send hands the object to the current runtime's client once. Finish, private
 * but open to the client as a friend, records the outcome and completes the task that Send
 * returned.
 */
#include "engine/net/HttpRequest.h"

#include "engine/culture/AsciiText.h"
#include "engine/net/HttpClient.h"

namespace engine {

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url) { return std::make_shared<HttpRequest>(Method::Get, std::move(url)); }

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = std::make_shared<HttpRequest>(Method::Post, std::move(url));
    request->body_ = std::move(body);
    if (!contentType.empty()) request->SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

HttpRequest::HttpRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}

void HttpRequest::SetRequestHeader(std::string name, std::string value) {
    // Names match in any case, so "content-type" set after Post replaces its "Content-Type" value
    // and leaves the first spelling in place.
    for (auto& [n, v] : headers_)
        if (ascii::EqualsIgnoreCase(n, name)) {
            v = std::move(value);
            return;
        }
    headers_.emplace_back(std::move(name), std::move(value));
}

Task HttpRequest::Send() {
    if (!sent_) {
        sent_ = true;
        // shared_from_this needs a shared_ptr owner; a request built on the stack would throw
        // here.
        HttpClient::Current().Start(shared_from_this());
    }
    return completion_.GetTask();
}

void HttpRequest::Abort() {
    if (!sent_ || isDone()) return;
    HttpClient::Current().Abort(*this);
}

std::string HttpRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [n, v] : responseHeaders_)
        if (ascii::EqualsIgnoreCase(n, name)) return v;
    return {};
}

void HttpRequest::Finish(HttpResult result, long code, std::string error, std::string detail) {
    // The first outcome stands; a later call changes nothing.
    if (isDone()) return;
    result_ = result;
    responseCode_ = code;
    error_ = std::move(error);
    detail_ = std::move(detail);
    transfer_ = nullptr;
    // Completed last, so whatever waits on the task reads the final fields.
    completion_.TrySetResult();
}

}  // namespace engine
