/*
 * Runs the connection monitor as a chain of coroutines: Check polls one request until it is
 * answered or times out, then OnYieldBreak starts RefreshLater, which waits and calls Init for the
 * next round. The rounds share ping and startTime, so only one chain should run at a time.
 * OnStatusUpdate turns results into events.
 */
#include "services/monitoring/NetworkHandler.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"

NetworkHandler* NetworkHandler::Get() {
    if (!_instance && engine::World::Current()) {
        auto* object = engine::GameObject::Create(kObjectName);
        object->KeepAcrossLoads();
        auto* handler = object->AddComponent<NetworkHandler>();
        _instance = handler;
        handler->_currentState = InternetStates::Unknown;
        handler->_connectionURL = ConfiguredUrl(handler->offline_);
        if (handler->_connectionURL.empty() && !handler->offline_)
            engine::Log::Warning("[network] no probe address is configured; every check reads as lost");
        // Started last, since Check depends on the address and the offline flag set above.
        handler->Init();
    }
    return _instance.Get();
}

std::string NetworkHandler::ConfiguredUrl(bool& offline) {
    const platform::PlatformSettings& settings = engine::World::Current()->Service<platform::Platform>().Settings();
    offline = settings.offline;
    return settings.probeUrl.empty() ? platform::LocalReachability::DefaultProbeUrl(settings.contentUrl)
                                     : settings.probeUrl;
}

void NetworkHandler::Init() { StartCoroutine(Check(_connectionURL)); }

// A 404 or 500 counts as an answer. A request that ended without any status does not, so the check
// goes on waiting until the time-out.
bool NetworkHandler::PingAnswered() const {
    // Any status from the server is an answer; file:// answers without one.
    return ping && ping->IsDone() && (ping->Succeeded() || ping->ResponseCode() > 0);
}

void NetworkHandler::ReleasePing() {
    // A request given up on is aborted before it is dropped, so it does not run on into the next
    // round.
    if (ping && !ping->IsDone()) ping->Abort();
    ping.reset();
}

engine::Routine NetworkHandler::Check(std::string url) {
    startTime = engine::Time::RealtimeSinceStartup();
    if (!url.empty() && !offline_) {
        engine::HttpOptions options;
        options.connectTimeout = _connectionTimeOut;
        options.stallTimeout = _connectionTimeOut;
        ping = GetWorld().Service<engine::HttpClient>().Head(url, options);
    }
    while (true) {
        // Tested before the clock, so an answer found after a long frame still reads as connected,
        // even past the limit.
        if (PingAnswered()) {
            OnStatusUpdate(InternetStates::Connected);
            OnYieldBreak();
            ReleasePing();
            co_return;
        }
        currentTimeOut = engine::Time::RealtimeSinceStartup() - startTime;
        // A silent server reads as slow at the first poll past 5 s and as lost at the first past
        // 10 s; an answer at 7 s still gives connected.
        if (currentTimeOut > _slowConnectionTimeOut && currentTimeOut < _connectionTimeOut) {
            OnStatusUpdate(InternetStates::SlowConnection);
        } else if (currentTimeOut > _connectionTimeOut) {
            OnStatusUpdate(InternetStates::Disconnected);
            OnYieldBreak();
            ReleasePing();
            engine::Log::AppInfo("Disconnected Done");
            co_return;
        }
        co_await engine::Wait::Realtime(kCheckInterval);
    }
}

void NetworkHandler::OnYieldBreak() { StartCoroutine(RefreshLater()); }

engine::Routine NetworkHandler::RefreshLater() {
    // This wait also lets the finished check release its request before the next one replaces it.
    co_await engine::Wait::Realtime(_refreshInterval);
    Init();
}

void NetworkHandler::OnStatusUpdate(InternetStates state) {
    // Only changes raise an event. In a lasting outage each round passes through slow again on its
    // way to lost, so both events repeat.
    if (state == _currentState) return;
    _currentState = state;
    switch (state) {
        case InternetStates::Connected:
            OnInternetconnected.Invoke();
            break;
        case InternetStates::SlowConnection:
            OnSlowInternet.Invoke();
            break;
        case InternetStates::Disconnected:
            OnInternetDisconnected.Invoke();
            break;
        case InternetStates::Unknown:
            break;
    }
}

void NetworkHandler::OnDestroy() { ReleasePing(); }
