#pragma once

// A monitor, one per run, that checks the connection every few seconds and announces when it turns good,
// slow or lost. A check is an HTTP HEAD of the configured probe address (the reachability probe URL, by
// default the content server's version file; never a built-in public host) on the engine's HTTP client,
// with its time-outs bounded by the lost threshold. Any answer of the server counts, whatever its status;
// no answer within 5 s reads as slow, within 10 s as lost. Times are the engine's real time since start,
// which scene loads do not reset. `--offline` sends no request, so each check ends as lost.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpRequest.h"

class NetworkHandler : public engine::Component {
public:
    enum class InternetStates { Connected = 0, Disconnected = 1, SlowConnection = 2, Unknown = 3 };
    using InternetconnectedDelegate = std::function<void()>;
    using SlowInternetDelegate = std::function<void()>;
    using NoInternetDelegate = std::function<void()>;

    static constexpr const char* kObjectName = "NetworkHandler";
    static constexpr double _connectionTimeOut = 10.0;
    static constexpr double _slowConnectionTimeOut = 5.0;
    static constexpr double _refreshInterval = 5.0;
    static constexpr double kCheckInterval = 1.0;

    engine::Event<> OnInternetconnected;
    engine::Event<> OnSlowInternet;
    engine::Event<> OnInternetDisconnected;

    // The monitor, made and started on first use, kept across scene loads.
    static NetworkHandler* Get();

    InternetStates CurrentState() const { return _currentState; }
    // The address the checks ask; empty when the configuration names none.
    const std::string& ConnectionUrl() const { return _connectionURL; }
    // Starts one check; the next follows 5 s after it ends.
    void Init();

protected:
    void OnDestroy() override;

private:
    engine::Routine Check(std::string url);
    engine::Routine RefreshLater();
    void OnYieldBreak();
    void OnStatusUpdate(InternetStates state);
    bool PingAnswered() const;
    void ReleasePing();
    static std::string ConfiguredUrl(bool& offline);

    std::shared_ptr<engine::HttpRequest> ping;
    InternetStates _currentState = InternetStates::Unknown;
    std::string _connectionURL;
    bool offline_ = false;
    double startTime = 0;
    double currentTimeOut = 0;

    static inline engine::Ref<NetworkHandler> _instance;
};
