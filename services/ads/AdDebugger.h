#pragma once

// The developer overlay of the ads: the unit each kind is requesting and the driver's request, response
// and show counters, drawn on top of everything while the "LogsEnabled" preference exists.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Assets::BRMAds {

class AdDebugger : public engine::Component {
public:
    static constexpr const char* kTitle = "Interstitial && Banner && Reward IDS";

    // Set in the scene.
    engine::Vector2 boxSize{420, 330};
    engine::Vector2 textSize{380, 280};
    int fontsize = 14;

    // The overlay's text for the facade's current ids and the counters.
    static std::string Text();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t hook_ = 0;
};

}  // namespace Assets::BRMAds
