#pragma once

// One picture of a sample story book, composed at build time from the art kit's drawings and shapes: a sky
// that fades towards the horizon, an optional rolling ground, and emoji drawings placed on it. Positions are
// fractions of the picture from its bottom-left corner; a drawing's size is a fraction of the picture's height.
// Not here: which pictures a book has (StoryBookWriter).

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/art/PictureRasterizer.h"
#include "engine/math/Color.h"

class StoryPicture {
public:
    struct Drawing {
        std::string name;  // a drawing of the emoji set, "seedling"
        float x = 0.5f, y = 0.5f, size = 0.3f;
    };
    engine::Color sky{0.6f, 0.85f, 1.0f};
    engine::Color ground = engine::Color::Clear();  // clear: no ground
    std::vector<Drawing> drawings;

    // {"Sky": "#8fd3ff", "Ground": "#7cc46a", "Pictures": [["seedling", 0.5, 0.3, 0.4], ...]}; false with
    // `error` when a member is of the wrong kind.
    static bool FromJson(const nlohmann::json& json, StoryPicture& picture, std::string& error);
    // "#rrggbb" to a colour; false when it is not one.
    static bool ParseColour(const std::string& text, engine::Color& colour);

    // Draws it width x height into a PNG; false with `error` when a drawing is missing or the file fails.
    bool Save(engine::PictureRasterizer& set, int width, int height, const std::filesystem::path& png,
              std::string& error) const;
};
