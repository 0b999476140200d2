/*
 * Prepares the data the colouring scene runs on: line pictures, palette and watermark. FromArtKit
 * draws each named picture, passes it through LinePicture to split it into clear areas and dark
 * lines, and adds the palette and a text mark. Each texture is written pixel by pixel and then
 * applied before it is handed on.
 */
#include "learning_games/coloring/ColoringData.h"

#include <algorithm>

#include "engine/art/ArtKit.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "learning_games/coloring/ColoringActivityTable.h"

namespace {

using Data = ColoringActivityTable;

constexpr int kMarkInset = 24;
constexpr float kMarkOpacity = 0.45f;

}  // namespace

std::shared_ptr<ColoringData> ColoringData::FromArtKit() {
    auto data = std::make_shared<ColoringData>();
    auto& art = engine::ArtKit::Current();
    for (const char* picture : Data::kPictures) {
        const engine::SpritePtr page =
            art.LineArtPage(picture, Data::kLineWidth, Data::kPageMargin, Data::kWidth, Data::kHeight);
        if (!page) continue;
        // A drawing that is missing or of the wrong size is skipped, so the list can be shorter
        // than kPictures and an index into one need not fit the other.
        if (auto lines = LinePicture(*page->GetTexture(), picture)) data->colouringImages.push_back(std::move(lines));
    }
    data->colorPalette.assign(std::begin(Data::kPalette), std::end(Data::kPalette));
    engine::TextStyle style;
    style.pixelSize = 40;
    style.bold = true;
    style.color = {0.35f, 0.35f, 0.45f, 1};
    data->WaterMarkTexture = WaterMark(art.Text("Merrowin", style));
    return data;
}

std::shared_ptr<engine::Texture> ColoringData::LinePicture(const engine::Texture& page, std::string name) {
    if (page.Width() != Data::kWidth || page.Height() != Data::kHeight) {
        engine::Log::Error("Colouring: the picture \"" + name + "\" is " + std::to_string(page.Width()) + "x" +
                           std::to_string(page.Height()) + ", not 1024x768; it is left out");
        return nullptr;
    }
    auto picture = engine::Texture::Create(page.Width(), page.Height(), std::move(name));
    const auto& in = page.Pixels32();
    auto out = picture->MutablePixels();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const engine::Color32 p = in[i];
        // Lightness over a white ground, so a clear page pixel counts as light.
        const int lightness = 255 - (255 - (p.r * 3 + p.g * 6 + p.b) / 10) * p.a / 255;
        // Exactly 200 still counts as light. An opaque grey of 100 has lightness 100 and gets
        // alpha 100 * 255 / 120 + 1 = 213; at 199 the alpha is 3, and at 80 the sum is 256, which
        // min caps to 255.
        if (lightness >= Data::kLineLightness) {
            out[i] = {0, 0, 0, 0};
        } else {
            // Fully dark from kSolidLine down; lighter edge pixels fade out but stay lines (alpha > 0).
            const int alpha =
                std::min(255, (Data::kLineLightness - lightness) * 255 / (Data::kLineLightness - Data::kSolidLine) + 1);
            out[i] = {0, 0, 0, static_cast<std::uint8_t>(alpha)};
        }
    }
    picture->Apply();
    return picture;
}

std::shared_ptr<engine::Texture> ColoringData::WaterMark(engine::SpritePtr text) {
    auto mark = engine::Texture::Create(Data::kWidth, Data::kHeight, "WaterMark");
    mark->Fill({0, 0, 0, 0});
    // Without text the mark stays fully clear but keeps the pictures' size, so callers need no
    // special case.
    if (text && text->GetTexture()) {
        const engine::Texture& glyphs = *text->GetTexture();
        // Text 200 pixels wide starts at 1024 - 24 - 200 = 800 and ends at column 999. It has to
        // fit in 1000 columns for left not to become negative.
        const int left = Data::kWidth - kMarkInset - glyphs.Width();
        for (int y = 0; y < glyphs.Height(); ++y) {
            for (int x = 0; x < glyphs.Width(); ++x) {
                engine::Color32 p = glyphs.GetPixel32(x, y);
                // Only alpha is scaled, so the text keeps its colour: 255 becomes 114.
                p.a = static_cast<std::uint8_t>(p.a * kMarkOpacity);
                mark->SetPixel32(left + x, kMarkInset + y, p);
            }
        }
    }
    mark->Apply();
    return mark;
}
