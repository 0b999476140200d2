/*
 * Reads a picture's description from JSON and paints it into a PNG from back to front: the sky row
 * by row, then two hills if the ground has any alpha, then the drawings in list order, so a later
 * one covers an earlier one. FromJson fills a StoryPicture and Save only reads it. The hills and
 * drawings go through Paste, which clips them to the canvas and blends each pixel with Over. Row 0
 * is the bottom row throughout.
 */
#include "StoryPicture.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/art/ShapeRasterizer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"

namespace {

using engine::Color;
using engine::Color32;

// Straight-alpha "over" of `top` onto `base`.
Color32 Over(Color32 base, Color32 top) {
    // Half-transparent white (alpha 128) over opaque black: a is 0.502, keep 0.498 and out 1, so
    // each channel becomes 128 and the result is opaque.
    const float a = top.a / 255.0f;
    const float keep = base.a / 255.0f * (1.0f - a);
    const float out = a + keep;
    // Both pixels are fully transparent; mix would divide by zero.
    if (out <= 0.0f) return {0, 0, 0, 0};
    const auto mix = [&](std::uint8_t t, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround((t * a + b * keep) / out));
    };
    return {mix(top.r, base.r), mix(top.g, base.g), mix(top.b, base.b),
            static_cast<std::uint8_t>(std::lround(out * 255))};
}

// Lays `top` with its bottom-left corner at (left, bottom) of `canvas`.
void Paste(engine::Texture& canvas, const engine::Texture& top, int left, int bottom) {
    for (int y = 0; y < top.Height(); ++y) {
        const int cy = bottom + y;
        // Clipping is done per pixel because the hills are larger than the canvas and start at
        // negative offsets.
        if (cy < 0 || cy >= canvas.Height()) continue;
        for (int x = 0; x < top.Width(); ++x) {
            const int cx = left + x;
            if (cx < 0 || cx >= canvas.Width()) continue;
            canvas.SetPixel32(cx, cy, Over(canvas.GetPixel32(cx, cy), top.GetPixel32(x, y)));
        }
    }
}

Color Lighter(const Color& colour, float t) {
    // A t of 0 keeps the colour and 1 gives white: 0.6 with t 0.45 becomes 0.78. Alpha is set to 1
    // whatever it was.
    return {colour.r + (1 - colour.r) * t, colour.g + (1 - colour.g) * t, colour.b + (1 - colour.b) * t, 1};
}

}  // namespace

bool StoryPicture::ParseColour(const std::string& text, Color& colour) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return false;
        // "#8fd3ff" gathers to 0x8fd3ff, whose top byte 0x8f gives red 143 / 255, about 0.56.
        // `colour` is written only after all six digits have passed.
        value = value * 16 + static_cast<unsigned>(digit);
    }
    colour = {((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f, 1};
    return true;
}

bool StoryPicture::FromJson(const nlohmann::json& json, StoryPicture& picture, std::string& error) {
    if (!json.is_object()) return error = "a picture is no object", false;
    // Clears what an earlier parse left, so absent members get their defaults. After a failure the
    // picture may be partly filled.
    picture = {};
    if (json.contains("Sky") && !(json["Sky"].is_string() && ParseColour(json["Sky"], picture.sky)))
        return error = "\"Sky\" is no #rrggbb colour", false;
    if (json.contains("Ground") && !(json["Ground"].is_string() && ParseColour(json["Ground"], picture.ground)))
        return error = "\"Ground\" is no #rrggbb colour", false;
    if (!json.contains("Pictures")) return true;
    if (!json["Pictures"].is_array()) return error = "\"Pictures\" is no list", false;
    for (const auto& entry : json["Pictures"]) {
        // The kinds are checked before the conversions below, since the JSON library throws on a
        // mismatch.
        if (!entry.is_array() || entry.size() != 4 || !entry[0].is_string() || !entry[1].is_number() ||
            !entry[2].is_number() || !entry[3].is_number())
            return error = "a drawing is not [name, x, y, size]", false;
        Drawing drawing{entry[0], entry[1], entry[2], entry[3]};
        if (!(drawing.size > 0.0f && drawing.size <= 1.5f)) return error = drawing.name + ": size out of 0..1.5", false;
        picture.drawings.push_back(std::move(drawing));
    }
    return true;
}

bool StoryPicture::Save(engine::PictureRasterizer& set, int width, int height, const std::filesystem::path& png,
                        std::string& error) const {
    engine::Texture canvas(width, height);
    // At height 100 the sky is lightened by 0.45 in row 0, by 0.225 in row 50 and hardly at all at
    // the top.
    for (int y = 0; y < height; ++y) {
        // Lighter towards the horizon, as a sky is.
        const Color row = Lighter(sky, 0.45f * (1.0f - static_cast<float>(y) / height));
        const Color32 c = Color32::From(row);
        for (int x = 0; x < width; ++x) canvas.SetPixel32(x, y, c);
    }
    if (ground.a > 0.0f) {
        // Two soft hills, the far one lighter.
        engine::ShapeStyle hill{engine::ShapeKind::Circle, width * 3 / 2, height};
        hill.fill = Lighter(ground, 0.25f);
        // On a 400 x 300 canvas the far hill is 600 wide, starts at x 133 and y -225, and so rises
        // to 75. The near one is 800 wide from x -300, spans the whole width and rises to 60.
        Paste(canvas, *engine::ShapeRasterizer::Render(hill, "hill"), width / 3, -height * 3 / 4);
        hill.fill = ground;
        hill.width = width * 2;
        Paste(canvas, *engine::ShapeRasterizer::Render(hill, "hill"), -width * 3 / 4, -height * 4 / 5);
    }
    for (const auto& drawing : drawings) {
        // A size of 0.3 at height 300 gives 90 pixels; tiny sizes are raised to 8.
        const int side = std::max(8, static_cast<int>(std::lround(drawing.size * height)));
        const auto texture = set.Render(drawing.name, side, side, {});
        if (!texture) return error = "\"" + drawing.name + "\" is no drawing of the emoji set", false;
        // Half the side is taken off because x and y name the drawing's centre, while Paste wants
        // its corner.
        Paste(canvas, *texture, static_cast<int>(std::lround(drawing.x * width)) - side / 2,
              static_cast<int>(std::lround(drawing.y * height)) - side / 2);
    }
    std::error_code ignored;
    std::filesystem::create_directories(png.parent_path(), ignored);
    if (!engine::ImageCodec::SavePng(canvas, png)) return error = png.string() + ": could not be written", false;
    return true;
}
