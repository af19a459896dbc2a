#include "core/servertime/ServerTimeService.h"

#include "core/servertime/ZeltaDateUtils.h"
#include "engine/culture/AsciiText.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Url.h"
#include "engine/runtime/Errors.h"
#include "engine/time/Clock.h"
#include "persistence/ContentSettings.h"

namespace Zelta::ServerTime {

using Zelta::Utils::AsyncCallbackAwaiter;

namespace {

std::optional<std::string>& UrlOverride() {
    static std::optional<std::string> url;
    return url;
}

// An address left empty is kept empty: the fetch then is not configured rather than faulty.
std::optional<std::string> ConfiguredUrl() {
    if (UrlOverride()) return UrlOverride();
    return ZeltaSDK::ContentSettings::Text("ServerTime.json", "remoteURL");
}

bool NotConfigured(const std::optional<std::string>& url) { return url && url->empty(); }

// The reply's time, synced when it reads as one; anything the reply holds that is not a time fails
// the fetch (a parse error of the body included).
void TakeReply(const engine::HttpRequest& request, AsyncCallbackAwaiter<>& awaiter) {
    if (request.result() != engine::HttpResult::Success) {
        awaiter.Fail(engine::EngineError(request.error()));
        return;
    }
    auto dto = engine::Json::FromJson<ServerTimeService::TimeDto>(request.text());
    std::string text = dto && dto->serverTime ? std::string(engine::ascii::Trim(*dto->serverTime)) : std::string();
    engine::DateTime utc;
    if (!text.empty() && engine::DateTime::TryParseIso8601(text, utc, engine::Clock::Device().UtcOffset())) {
        Zelta::Utils::ZeltaDateUtils::SyncToServer(utc);
        awaiter.Complete();
    } else {
        awaiter.Fail(engine::EngineError("Couldn't parse server time"));
    }
}

}  // namespace

ServerTimeService::ServerTimeService() : _remoteURL(ConfiguredUrl()) {}

void ServerTimeService::OverrideRemoteUrl(std::string url) { UrlOverride() = std::move(url); }
void ServerTimeService::ClearRemoteUrlOverride() { UrlOverride().reset(); }

engine::Task ServerTimeService::InitializeAsync() {
    auto awaiter = std::make_shared<AsyncCallbackAwaiter<>>();
    _initAwaiter = awaiter;
    if (NotConfigured(_remoteURL)) {
        // The failure path without a request, and without the error a broken address earns.
        engine::Debug::Log("[ServerTime] No server-time address is configured; the clock keeps the device's time.");
        awaiter->Fail(engine::EngineError("Invalid URL: ''"));
        return awaiter->Task();
    }
    const bool usable = _remoteURL && !engine::ascii::Trim(*_remoteURL).empty() && engine::Url::IsWellFormedAbsolute(*_remoteURL);
    if (!usable) {
        awaiter->Fail(engine::EngineError("Invalid URL: '" + (_remoteURL ? *_remoteURL : std::string("<null>")) + "'"));
        return awaiter->Task();
    }
    try {
        auto request = engine::HttpRequest::Get(*_remoteURL);
        request->SetTimeout(_requestTimeoutSeconds);
        // The continuation holds the awaiter, not this component: the clock is static, so a reply
        // that lands after the component is gone still syncs it. The client keeps the request
        // alive while it runs; a weak hold keeps the request from owning itself.
        std::weak_ptr<engine::HttpRequest> sent = request;
        request->Send().ContinueWith([awaiter, sent](const engine::Task&) {
            try {
                if (auto reply = sent.lock()) TakeReply(*reply, *awaiter);
            } catch (...) {
                awaiter->Fail(std::current_exception());
            }
        });
    } catch (...) {
        awaiter->Fail(std::current_exception());
    }
    return awaiter->Task();
}

void ServerTimeService::Awake() {
    const bool configured = !NotConfigured(_remoteURL);
    InitializeAsync().ContinueWith([configured](const engine::Task& task) {
        // Unhandled, as the creation step leaves it; tagged so a reader knows whose fetch it was.
        if (task.IsFaulted() && configured)
            engine::Debug::LogError("[ServerTime] " + engine::DescribeExceptionPtr(task.Error()));
    });
}

}  // namespace Zelta::ServerTime
