#include "AdPlaceholderPainter.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace platform {

AdPlaceholderPainter::AdPlaceholderPainter(engine::World& world, const AdsNetwork& ads) : world_(world) {
    hook_ = world.Service<engine::Renderer>().AddOverlayHook([&world, &ads](engine::OverlayPainter& painter) {
        const auto& screen = world.Service<engine::Screen>();
        const float width = static_cast<float>(screen.Width());
        const float height = static_cast<float>(screen.Height());
        for (const auto& banner : ads.Banners()) {
            if (!banner.Visible()) continue;
            const engine::Rect area = banner.RectOn(width, height);
            painter.Area(area, kBannerColor);
            painter.Label({area.x + 6.0f, area.y + 6.0f}, "Ad " + std::to_string(static_cast<int>(area.width)) + "x" +
                                                              std::to_string(static_cast<int>(area.height)));
        }
        if (auto kind = ads.ShowingFullScreen()) {
            painter.Area(engine::Rect(0, 0, width, height), kFullScreenColor);
            painter.Label({width * 0.5f - 60.0f, height * 0.5f}, "[ad] " + std::string(kAdKindNames.Name(*kind)));
        }
    });
}

AdPlaceholderPainter::~AdPlaceholderPainter() {
    if (auto* renderer = world_.FindService<engine::Renderer>()) renderer->RemoveOverlayHook(hook_);
}

}  // namespace platform
