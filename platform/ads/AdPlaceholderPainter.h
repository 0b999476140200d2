#pragma once

#include <string>
#include <string_view>

#include "AdsNetwork.h"
#include "engine/core/WorldHookId.h"
#include "engine/math/Color.h"

namespace engine {
class World;
}  // namespace engine

namespace platform {

// Draws what the ads stand-in shows, on top of everything the renderer draws, as a desktop edition with no
// ad network would: each visible banner as a quiet card in the edition's colours with its name (or the house
// promotion's text, where one is set), inside the banner's space; while a full-screen ad shows, a short,
// friendly pause screen (input is blocked meanwhile; see AdsNetwork::InputBlocked). The edition is told by
// the application's package id. Headless runs draw only when a screenshot is taken, as for the rest of the
// frame. The network must outlive the painter.
class AdPlaceholderPainter {
public:
    struct Look {
        std::string_view packageId;
        std::string_view name;
        engine::Color card;    // the banner card
        engine::Color accent;  // its edge and the pause screen's strip
        engine::Color ink;     // texts
        engine::Color pause;   // the pause screen's ground
    };
    // The first look is the one of any other package id.
    static constexpr Look kLooks[] = {
        {"com.brelmor.merrowin",
         "Merrowin",
         {0.88f, 0.94f, 1.0f, 1.0f},
         {0.29f, 0.50f, 0.90f, 1.0f},
         {0.13f, 0.20f, 0.40f, 1.0f},
         {0.78f, 0.88f, 1.0f, 1.0f}},
        {"com.lunabell.pebblix",
         "Mossy Pip",
         {0.90f, 0.97f, 0.86f, 1.0f},
         {0.35f, 0.65f, 0.30f, 1.0f},
         {0.16f, 0.32f, 0.14f, 1.0f},
         {0.82f, 0.94f, 0.78f, 1.0f}},
    };
    static constexpr engine::Color kBannerColor = kLooks[0].card;
    static constexpr engine::Color kFullScreenColor = kLooks[0].pause;
    static constexpr std::string_view kPauseTitle = "Back in a moment!";
    // A wide banner's card keeps to the middle of its space, so the scene around it still shows.
    static constexpr float kMaxCardWidth = 468.0f;

    AdPlaceholderPainter(engine::World& world, const AdsNetwork& ads);
    ~AdPlaceholderPainter();
    AdPlaceholderPainter(const AdPlaceholderPainter&) = delete;
    AdPlaceholderPainter& operator=(const AdPlaceholderPainter&) = delete;

    static const Look& LookOf(std::string_view packageId);
    // What the banners say instead of the edition's name; empty for the name.
    void SetHousePromotion(std::string text) { promotion_ = std::move(text); }

private:
    engine::World& world_;
    std::uint64_t hook_;
    std::string promotion_;
};

}  // namespace platform
