// The colouring book's flood fill against OpenCV's cv::floodFill (4-connected, the same seed, the same
// area) on a 1024x768 line picture of the art kit and on a blank 2048x2048 page.
//
// Our fill works as the colouring book calls it: RGBA colours (the texture's own pixels) and an outline
// flag per pixel, the page's white made clear and its lines kept as lines. OpenCV gets the same page as
// 8-bit RGB (it takes one or three channels) and fills the white connected to the seed. Each iteration
// fills the same area again in the other of two colours, so neither side needs a fresh copy.
#include <benchmark/benchmark.h>

#include <memory>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "engine/art/ArtKit.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "learning_games/coloring/Texture2dUtilities.h"

namespace {

using engine::Color32;

struct Page {
    std::string source;  // what is drawn on it
    int width = 0;
    int height = 0;
    std::vector<Color32> rgba;  // the page as seen, white where nothing is drawn
    cv::Point seed;             // OpenCV's image holds the rows in the same order, so the seed is the same pixel
};

// A line picture of the art kit; a generated one (rings and crossing lines) when the drawings are absent.
Page LinePicture() {
    Page page;
    page.width = engine::ArtKit::kPageWidth;
    page.height = engine::ArtKit::kPageHeight;
    engine::World world;
    auto& kit = world.Service<engine::ArtKit>();
    if (kit.HasPictures()) {
        if (const auto sprite = kit.LineArtPage("turtle")) page.rgba = sprite->GetTexture()->Pixels32();
    }
    page.source = "turtle";
    if (page.rgba.empty()) {
        page.source = "generated lines";
        page.rgba.assign(static_cast<std::size_t>(page.width) * page.height, Color32(255, 255, 255, 255));
        for (int y = 0; y < page.height; ++y) {
            for (int x = 0; x < page.width; ++x) {
                const int dx = x - page.width / 2;
                const int dy = y - page.height / 2;
                const int r2 = dx * dx + dy * dy;
                const bool ring = r2 % 6000 < 300;
                const bool cross = (x + y) % 97 < 3 || (x - y + 4096) % 131 < 3;
                if (ring || cross) page.rgba[static_cast<std::size_t>(y) * page.width + x] = Color32(0, 0, 0, 255);
            }
        }
    }
    page.seed = {2, 2};  // the page around the drawing, the largest area
    return page;
}

Page BlankPage() {
    Page page;
    page.width = 2048;
    page.height = 2048;
    page.rgba.assign(static_cast<std::size_t>(page.width) * page.height, Color32(255, 255, 255, 255));
    page.source = "blank";
    page.seed = {1024, 1024};
    return page;
}

const Page& PageFor(const std::string& name) {
    static const Page line = LinePicture();
    static const Page blank = BlankPage();
    return name == "LinePicture" ? line : blank;
}

// The colouring book's form of the page: white is clear, every other pixel is a line.
struct ColoringPage {
    std::shared_ptr<engine::Texture> texture;
    std::unique_ptr<bool[]> outline;
};

ColoringPage ForColoring(const Page& page) {
    ColoringPage out{engine::Texture::Create(page.width, page.height), std::make_unique<bool[]>(page.rgba.size())};
    auto pixels = out.texture->MutablePixels();
    for (std::size_t i = 0; i < page.rgba.size(); ++i) {
        const Color32 c = page.rgba[i];
        const bool white = c.r == 255 && c.g == 255 && c.b == 255;
        pixels[i] = white ? Color32(0, 0, 0, 0) : Color32(0, 0, 0, 255);
        out.outline[i] = !white;
    }
    return out;
}

cv::Mat ForOpenCv(const Page& page) {
    cv::Mat image(page.height, page.width, CV_8UC3);
    for (int y = 0; y < page.height; ++y) {
        auto* row = image.ptr<cv::Vec3b>(y);
        for (int x = 0; x < page.width; ++x) {
            const Color32 c = page.rgba[static_cast<std::size_t>(y) * page.width + x];
            row[x] = cv::Vec3b(c.r, c.g, c.b);
        }
    }
    return image;
}

constexpr Color32 kPaint[2] = {{200, 30, 30, 255}, {30, 30, 200, 255}};

void BM_FloodFill(benchmark::State& state, const std::string& name) {
    const Page& page = PageFor(name);
    ColoringPage coloring = ForColoring(page);
    const std::span<const bool> outline(coloring.outline.get(), page.rgba.size());
    const engine::Vector2 seed(static_cast<float>(page.seed.x), static_cast<float>(page.seed.y));
    // The area must be OpenCV's, or the race is not fair.
    cv::Mat reference = ForOpenCv(page);
    const int area = cv::floodFill(reference, page.seed, cv::Scalar(1, 2, 3), nullptr, cv::Scalar(), cv::Scalar(), 4);
    const RegionGrid& grid = Texture2dUtilities::floodFillLineGetRegion(seed, coloring.texture->Pixels32(), outline,
                                                                        page.width, page.height);
    if (grid.Count() != area) {
        state.SkipWithError(
            ("our area " + std::to_string(grid.Count()) + " is not OpenCV's " + std::to_string(area)).c_str());
        return;
    }
    int turn = 0;
    for (auto _ : state) {
        engine::Texture& texture = *coloring.texture;
        const bool filled =
            Texture2dUtilities::DoFloodFill(texture, texture.MutablePixels(), seed, outline, kPaint[turn]);
        benchmark::DoNotOptimize(filled);
        benchmark::ClobberMemory();
        turn ^= 1;
    }
    state.SetItemsProcessed(state.iterations() * area);
    state.SetLabel(page.source + " " + std::to_string(page.width) + "x" + std::to_string(page.height) + ", " +
                   std::to_string(area) + " pixels");
}

void BM_OpenCvFloodFill(benchmark::State& state, const std::string& name) {
    const Page& page = PageFor(name);
    cv::Mat image = ForOpenCv(page);
    int turn = 0;
    int area = 0;
    for (auto _ : state) {
        const Color32 c = kPaint[turn];
        area = cv::floodFill(image, page.seed, cv::Scalar(c.r, c.g, c.b), nullptr, cv::Scalar(), cv::Scalar(), 4);
        benchmark::DoNotOptimize(area);
        benchmark::ClobberMemory();
        turn ^= 1;
    }
    state.SetItemsProcessed(state.iterations() * area);
    state.SetLabel(page.source + " " + std::to_string(page.width) + "x" + std::to_string(page.height) + ", " +
                   std::to_string(area) + " pixels");
}

BENCHMARK_CAPTURE(BM_FloodFill, LinePicture, std::string("LinePicture"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenCvFloodFill, LinePicture, std::string("LinePicture"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FloodFill, BlankPage, std::string("BlankPage"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenCvFloodFill, BlankPage, std::string("BlankPage"))->Unit(benchmark::kMillisecond);

}  // namespace
