#pragma once

#include "engine/core/Component.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BRInternet;

// A badge that shows whether the device is online: the "On" or "Off" picture and the text "Online" or
// "Offline", refreshed whenever the reachability service announces a change.
class NetworkStatusUI : public engine::Component {
public:
    engine::Ref<engine::Image> On;
    engine::Ref<engine::Image> Off;
    engine::Ref<engine::Text> NetworkStatus;

    void ShowStatus(bool online);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<BRInternet> internet_;
    engine::HandlerKey statusKey_;
};
