#pragma once

#include "AdsNetwork.h"
#include "engine/core/WorldHookId.h"
#include "engine/math/Color.h"

namespace engine {
class World;
}  // namespace engine

namespace platform {

// Draws what the ads stand-in shows, on top of everything the renderer draws: each visible banner as a
// grey placeholder of its size at the top or bottom, and while a full-screen ad shows, a dark overlay over
// the whole screen (input is blocked meanwhile; see AdsNetwork::InputBlocked). Headless runs draw only
// when a screenshot is taken, as for the rest of the frame. The network must outlive the painter.
class AdPlaceholderPainter {
public:
    static constexpr engine::Color kBannerColor{0.55f, 0.55f, 0.55f, 1.0f};
    static constexpr engine::Color kFullScreenColor{0.08f, 0.08f, 0.1f, 1.0f};

    AdPlaceholderPainter(engine::World& world, const AdsNetwork& ads);
    ~AdPlaceholderPainter();
    AdPlaceholderPainter(const AdPlaceholderPainter&) = delete;
    AdPlaceholderPainter& operator=(const AdPlaceholderPainter&) = delete;

private:
    engine::World& world_;
    std::uint64_t hook_;
};

}  // namespace platform
