#include "AdPlaceholderPainter.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace platform {

namespace {

// Thickness of the banner's stroke; the pause card's frame is twice as wide, 6.
constexpr float kEdge = 3.0f;

void Banner(engine::OverlayPainter& painter, const engine::Rect& space, const AdPlaceholderPainter::Look& look,
            const std::string& text) {
    // A space wider than the largest card leaves equal margins at both sides.
    const float width = std::min(space.width, AdPlaceholderPainter::kMaxCardWidth);
    const engine::Rect card(space.x + (space.width - width) * 0.5f, space.y, width, space.height);
    painter.Area(card, look.card);
    // The text follows the card's height within limits: 60 high gives 25.2, cut to 25, while 100
    // high would give 42 and is held at 30.
    const int size = static_cast<int>(std::clamp(card.height * 0.42f, 14.0f, 30.0f));
    const float middle = card.x + card.width * 0.5f;
    const float line = card.y + card.height * 0.5f + size * 0.12f;
    painter.CentredLabel({middle, line}, text, look.ink, size, true);
    // A short stroke of the edition's colour under the name, the card's only ornament.
    const float stroke = std::min(card.width * 0.3f, 120.0f);
    painter.Area(engine::Rect(middle - stroke * 0.5f, line - size * 0.75f, stroke, kEdge), look.accent);
}

void Pause(engine::OverlayPainter& painter, float width, float height, const AdPlaceholderPainter::Look& look) {
    painter.Area(engine::Rect(0, 0, width, height), look.pause);
    const float shortSide = std::min(width, height);
    // On a 1280 by 720 screen the width is held at 560 and the height at 300, which puts the
    // card's corner at (360, 210).
    const float cardWidth = std::min(width * 0.8f, 560.0f);
    const float cardHeight = std::clamp(shortSide * 0.45f, 180.0f, 300.0f);
    const engine::Rect card((width - cardWidth) * 0.5f, (height - cardHeight) * 0.5f, cardWidth, cardHeight);
    painter.Area(card, look.accent);
    // White laid over the accent card, inset by 6 on each side, leaves the accent showing as a
    // frame.
    painter.Area(engine::Rect(card.x + kEdge * 2, card.y + kEdge * 2, card.width - kEdge * 4, card.height - kEdge * 4),
                 engine::Color{1, 1, 1, 1});
    const float middle = card.x + card.width * 0.5f;
    const int title = static_cast<int>(std::clamp(cardHeight * 0.16f, 24.0f, 44.0f));
    painter.CentredLabel({middle, card.y + card.height * 0.62f}, std::string(AdPlaceholderPainter::kPauseTitle),
                         look.ink, title, true);
    painter.CentredLabel({middle, card.y + card.height * 0.34f}, std::string(look.name), look.accent,
                         static_cast<int>(title * 0.7f), true);
    // Three dots under the name, as a "wait a little" sign a child knows.
    const float dot = std::max(8.0f, title * 0.3f);
    // The index runs from -1 to 1, so the middle dot is centred. With a title size of 44 a dot is
    // 13.2 wide and the centres lie about 29 apart.
    for (int i = -1; i <= 1; ++i)
        painter.Area(engine::Rect(middle + i * dot * 2.2f - dot * 0.5f, card.y + card.height * 0.15f, dot, dot),
                     look.accent);
}

}  // namespace

const AdPlaceholderPainter::Look& AdPlaceholderPainter::LookOf(std::string_view packageId) {
    for (const Look& look : kLooks) {
        if (look.packageId == packageId) return look;
    }
    // An unknown or empty package id gets the first look, so the table must never be empty.
    return kLooks[0];
}

AdPlaceholderPainter::AdPlaceholderPainter(engine::World& world, const AdsNetwork& ads) : world_(world) {
    // The lambda keeps references to this painter, the world and the network, so all three must
    // live until the hook is removed.
    hook_ = world.Service<engine::Renderer>().AddOverlayHook([this, &world, &ads](engine::OverlayPainter& painter) {
        const auto& screen = world.Service<engine::Screen>();
        const float width = static_cast<float>(screen.Width());
        const float height = static_cast<float>(screen.Height());
        const auto* application = world.FindService<engine::Application>();
        const Look& look = LookOf(application ? application->PackageId() : std::string_view());
        // A promotion text, when set, replaces the look's name on every visible banner; the pause
        // card keeps the name.
        const std::string text = promotion_.empty() ? std::string(look.name) : promotion_;
        for (const auto& banner : ads.Banners()) {
            if (banner.Visible()) Banner(painter, banner.RectOn(width, height), look, text);
        }
        if (ads.ShowingFullScreen()) Pause(painter, width, height, look);
    });
}

AdPlaceholderPainter::~AdPlaceholderPainter() {
    if (auto* renderer = world_.FindService<engine::Renderer>()) renderer->RemoveOverlayHook(hook_);
}

}  // namespace platform
