// The art kit's pictures: drawing one of the Noto Emoji SVGs at 256 px the first time it is asked for, and
// asking again for one already made.
#include <benchmark/benchmark.h>

#include "engine/art/ArtKit.h"
#include "engine/art/PictureRasterizer.h"
#include "engine/art/ShapeRasterizer.h"
#include "engine/core/World.h"

namespace {

// Pictures the app shows, from plain to busy (gradients, many shapes).
constexpr const char* kPictures[] = {"red-apple",      "sun-with-face", "rainbow",
                                     "artist-palette", "birthday-cake", "puzzle-piece"};

void BM_FirstRender256(benchmark::State& state) {
    engine::PictureRasterizer pictures;
    if (!pictures.Set().Available()) {
        state.SkipWithError("no Noto Emoji SVG set (tools/install-deps.sh fetches it)");
        return;
    }
    const char* picture = kPictures[state.range(0)];
    state.SetLabel(picture);
    for (auto _ : state) {
        auto texture = pictures.Render(picture, 256, 256, {});
        benchmark::DoNotOptimize(texture);
    }
}
BENCHMARK(BM_FirstRender256)->DenseRange(0, std::size(kPictures) - 1)->Unit(benchmark::kMillisecond);

void BM_FirstRenderLineArtPage(benchmark::State& state) {
    engine::PictureRasterizer pictures;
    if (!pictures.Set().Available()) {
        state.SkipWithError("no Noto Emoji SVG set (tools/install-deps.sh fetches it)");
        return;
    }
    for (auto _ : state) {
        auto texture = pictures.Render("red-apple", engine::ArtKit::kPageWidth, engine::ArtKit::kPageHeight,
                                       engine::PictureForm::LineArt(4), 48);
        benchmark::DoNotOptimize(texture);
    }
}
BENCHMARK(BM_FirstRenderLineArtPage)->Unit(benchmark::kMillisecond);

void BM_CachedLookup(benchmark::State& state) {
    engine::World world;
    auto& kit = world.Service<engine::ArtKit>();
    const auto first = kit.Emoji("\xF0\x9F\x8D\x8E", 256);  // U+1F34E, made once here
    if (!first) {
        state.SkipWithError("the apple could not be drawn");
        return;
    }
    for (auto _ : state) {
        auto sprite = kit.Emoji("\xF0\x9F\x8D\x8E", 256);
        benchmark::DoNotOptimize(sprite);
    }
}
BENCHMARK(BM_CachedLookup);

}  // namespace

namespace {

// Reading the whole set, as the first picture of a run does.
void BM_LoadSet(benchmark::State& state) {
    for (auto _ : state) {
        engine::PictureSet set;
        benchmark::DoNotOptimize(set.Available());
    }
}
BENCHMARK(BM_LoadSet)->Unit(benchmark::kMillisecond);

}  // namespace

// A generated shape the size of a dialog panel, edged, and the smaller shapes of the screens' buttons.
void BM_ShapeRender(benchmark::State& state) {
    struct Shape {
        const char* label;
        engine::ShapeStyle style;
    };
    const Shape shapes[] = {
        {"panel 900x560",
         {engine::ShapeKind::RoundedRectangle, 900, 560, engine::Color::White(), engine::Color::Black(), 6.0f, 48.0f}},
        {"circle 256", {engine::ShapeKind::Circle, 256, 256, engine::Color::White()}},
        {"star 256", {engine::ShapeKind::Star, 256, 256, engine::Color::White(), engine::Color::Black(), 4.0f}},
        {"ring 256", {engine::ShapeKind::Ring, 256, 256, engine::Color::White()}},
    };
    const Shape& shape = shapes[state.range(0)];
    state.SetLabel(shape.label);
    for (auto _ : state) {
        auto texture = engine::ShapeRasterizer::Render(shape.style, "bench");
        benchmark::DoNotOptimize(texture);
    }
}
BENCHMARK(BM_ShapeRender)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
