/*
 * Fills the joined area around a given pixel, blends two pictures and picks the dominant colour of
 * a pixel array. A fill checks its input, wraps colours and outline in FillablePixels, takes an
 * empty RegionGrid and lets FindRegion work through a queue of horizontal spans. Each span taken
 * up is widened to the closed pixels at both ends, marked, painted if asked, and then used to look
 * for open runs in the neighbouring rows. Grid, queue and queue head are static, so a fill
 * overwrites what the one before it left.
 */
#include "learning_games/coloring/Texture2dUtilities.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "learning_games/coloring/FillablePixels.h"

using engine::Color;
using engine::Color32;

namespace {

// The colours a sample is matched against, in counting order.
constexpr Color32 kReferenceColors[] = {
    {0, 0, 0, 0},       {128, 128, 128, 255}, {192, 192, 192, 255}, {255, 255, 255, 255}, {128, 0, 0, 255},
    {255, 0, 0, 255},   {128, 128, 0, 255},   {255, 255, 0, 255},   {0, 128, 0, 255},     {0, 255, 0, 255},
    {0, 128, 128, 255}, {0, 255, 255, 255},   {0, 0, 128, 255},     {0, 0, 255, 255},     {128, 0, 128, 255},
    {255, 0, 255, 255}, {255, 165, 0, 255},
};
// Channels run from 0 to 1 and the comparison is strict: 0 and 128 lie 128/255, about 0.502, apart
// and do not match, while 128 and 255, about 0.498 apart, do.
constexpr float kReferenceSensitivity = 0.5f;
constexpr std::size_t kDominantColorStep = 10;

// Packs the four channel bytes into one integer, so that a colour can be the key of a hash map.
std::uint32_t Key(Color32 c) { return std::bit_cast<std::uint32_t>(c); }

}  // namespace

std::unique_ptr<RegionGrid> Texture2dUtilities::resultBoolRegion;
std::vector<Texture2dUtilities::PointsRegion> Texture2dUtilities::queue;
// Index of the next span to take. Spans before it are done but stay in the vector until the queue
// is trimmed or cleared.
std::size_t Texture2dUtilities::queueHead = 0;

std::string Texture2dUtilities::PointsRegion::ToString() const {
    return "(direction=" + std::to_string(direction) + ",x[" + std::to_string(xLeft) + "->" + std::to_string(xRight) +
           "] y=" + std::to_string(y) + ")";
}

// Both fills call this before they index colours or outline, because nothing after it checks those
// bounds again.
bool Texture2dUtilities::InputFits(std::size_t colors, std::size_t outline, int width, int height,
                                   engine::Vector2 point) {
    const std::string picture = std::to_string(width) + "x" + std::to_string(height);
    // The product is formed in size_t, so large sides do not overflow int; a zero or negative side
    // gives 0 and is rejected.
    const std::size_t pixels =
        width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) : 0;
    if (pixels == 0 || colors != pixels || outline < pixels) {
        engine::Log::Error("flood fill: " + std::to_string(colors) + " colours and " + std::to_string(outline) +
                           " outline flags do not fit a " + picture + " picture, nothing filled");
        return false;
    }
    // The seed colour is read at trunc(x + y * width), so that index must lie inside as well as the pixel.
    const double index = std::trunc(static_cast<double>(point.x) + static_cast<double>(point.y) * width);
    // A fraction in y moves the index along the row: in a 10x10 picture (9.5, 9.9) lies in pixel
    // (9, 9), but its index is trunc(9.5 + 99) = 108, so it is refused. A NaN coordinate fails
    // these comparisons and is refused too.
    const bool inside = point.x >= 0.0f && point.x < static_cast<float>(width) && point.y >= 0.0f &&
                        point.y < static_cast<float>(height) && index < static_cast<double>(pixels);
    if (!inside) {
        engine::Log::Error("flood fill: the seed (" + std::to_string(point.x) + ", " + std::to_string(point.y) +
                           ") lies outside the " + picture + " picture, nothing filled");
        return false;
    }
    return true;
}

// Hands out an empty grid of the wanted size. A change of size destroys the old grid, so a
// reference kept from an earlier fill is then dangling.
RegionGrid& Texture2dUtilities::PrepareGrid(int width, int height) {
    if (resultBoolRegion && resultBoolRegion->Width() == width && resultBoolRegion->Height() == height) {
        resultBoolRegion->Clear();
    } else {
        resultBoolRegion = std::make_unique<RegionGrid>(width, height);
    }
    return *resultBoolRegion;
}

bool Texture2dUtilities::DoFloodFill(engine::Texture& texture, std::span<Color32> colors, engine::Vector2 position,
                                     std::span<const bool> outline, Color32 colorToApply) {
    const int width = texture.Width();
    const int height = texture.Height();
    if (!InputFits(colors.size(), outline.size(), width, height, position)) return false;
    const auto index =
        static_cast<std::size_t>(std::trunc(static_cast<double>(position.x) + static_cast<double>(position.y) * width));
    // Returns before PrepareGrid, so the region of the previous fill stays readable through
    // LastRegion.
    if (outline[index]) {
        engine::Log::AppInfo("Black Region");
        return false;
    }
    const FillablePixels pixels(colors, outline, width, colors[index]);
    RegionGrid& grid = PrepareGrid(width, height);
    // Painting each span as it is marked leaves what the fill reads unchanged: a marked pixel is never
    // tested again, and no unmarked pixel is painted.
    FindRegion(pixels, grid, static_cast<int>(position.x), static_cast<int>(position.y), colors.data(),
               Color32(colorToApply.r, colorToApply.g, colorToApply.b, 255));
    if (colors.data() != texture.MutablePixels().data()) texture.SetPixels32(colors);
    texture.Apply();
    return true;
}

const RegionGrid& Texture2dUtilities::floodFillLineGetRegion(engine::Vector2 point, std::span<const Color32> colors,
                                                             std::span<const bool> outline, int width, int height) {
    if (!InputFits(colors.size(), outline.size(), width, height, point)) {
        // A separate empty grid answers bad input, which leaves the last good region as it was.
        static const RegionGrid kNothing(0, 0);
        return kNothing;
    }
    const auto index =
        static_cast<std::size_t>(std::trunc(static_cast<double>(point.x) + static_cast<double>(point.y) * width));
    const FillablePixels pixels(colors, outline, width, colors[index]);
    RegionGrid& grid = PrepareGrid(width, height);
    // With a null paint pointer the search only marks the grid; the caller's colours stay as they
    // are.
    FindRegion(pixels, grid, static_cast<int>(point.x), static_cast<int>(point.y), nullptr, {});
    return grid;
}

void Texture2dUtilities::FindRegion(const FillablePixels& pixels, RegionGrid& grid, int x0, int y0, Color32* paint,
                                    Color32 paintColor) {
    const int width = grid.Width();
    queue.clear();
    queueHead = 0;
    // The seed is queued one pixel wide and heading up. Its widened copy is used at once to scan
    // the row below, so the fill spreads both ways from the first row.
    PointsRegion first{1, x0, x0, y0};
    queue.push_back(first);
    scanLeftPixelsForBound(pixels, first);
    scanRightPixelsForBound(pixels, first);
    scanUpBelowPixelsRegionBackward(first.xLeft, first.xRight, first, pixels, grid);

    while (queueHead < queue.size()) {
        // Taken as a copy: the scans below push onto the queue, which may reallocate and would
        // leave a reference dangling.
        PointsRegion region = queue[queueHead++];
        // Two neighbours can queue the same run before it is marked, so the test comes when a span
        // is taken, not when it is queued. A span that passes marks new pixels, which is why the
        // loop ends.
        if (isPointsRegionVisited(region, grid)) continue;
        // A growth of exactly one pixel reaches no unscanned neighbour, so it starts no scan.
        const int originalXLeft = region.xLeft - 1;
        scanLeftPixelsForBound(pixels, region);
        // Only the columns gained need a look backwards, as the span was found from that side. A
        // span queued as 5..8 and widened to 2..8 scans columns 2..4 there.
        if (region.xLeft < originalXLeft)
            scanUpBelowPixelsRegionBackward(region.xLeft, originalXLeft, region, pixels, grid);
        const int originalXRigth = region.xRight + 1;
        scanRightPixelsForBound(pixels, region);
        if (region.xRight > originalXRigth)
            scanUpBelowPixelsRegionBackward(originalXRigth, region.xRight, region, pixels, grid);
        grid.SetSpan(region.y, region.xLeft, region.xRight);
        if (paint) {
            Color32* row = paint + static_cast<std::size_t>(region.y) * static_cast<std::size_t>(width);
            std::fill(row + region.xLeft, row + region.xRight + 1, paintColor);
        }
        scanUpBelowPixelsRegionForward(region.xLeft, region.xRight, region, pixels, grid);
        // Spans already taken are dropped now and then, so a long fill keeps a short queue.
        if (queueHead > 4096 && queueHead * 2 > queue.size()) {
            // Erasing waits until more than half the vector is used up, so fewer spans are moved
            // than dropped: with the head at 5000 of 9000, 4000 move.
            queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(queueHead));
            queueHead = 0;
        }
    }
}

void Texture2dUtilities::scanLeftPixelsForBound(const FillablePixels& pixels, PointsRegion& region) {
    // Widens only. A closed pixel at column 2 puts the left end at 3, and the min ignores an
    // answer to the right of the present end.
    region.xLeft = std::min(region.xLeft, pixels.LastClosedLeft(region.xLeft, region.y) + 1);
}

void Texture2dUtilities::scanRightPixelsForBound(const FillablePixels& pixels, PointsRegion& region) {
    region.xRight = std::max(region.xRight, pixels.FirstClosedRight(region.xRight, region.y) - 1);
}

void Texture2dUtilities::scanUpBelowPixelsRegionBackward(int first, int last, const PointsRegion& region,
                                                         const FillablePixels& pixels, const RegionGrid& grid) {
    // The row behind is searched with the direction turned round: a span at y = 5 going up queues
    // runs at y = 4 that go down.
    ScanRow(first, last, region.y - region.direction, -region.direction, pixels, grid);
}

void Texture2dUtilities::scanUpBelowPixelsRegionForward(int first, int last, const PointsRegion& region,
                                                        const FillablePixels& pixels, const RegionGrid& grid) {
    ScanRow(first, last, region.y + region.direction, region.direction, pixels, grid);
}

// Works on 64 columns at a time, with bit k of a word standing for column x + k. If columns 2 to 4
// of a word from x = 0 are open, the first zero bit gives runStart 2, the next set bit gives k =
// 5, and the span 2..4 is queued.
void Texture2dUtilities::ScanRow(int first, int last, int row, int direction, const FillablePixels& pixels,
                                 const RegionGrid& grid) {
    if (row < 0 || row >= grid.Height() || first > last) return;
    // Each maximal run of open pixels (fillable and not yet marked) becomes one queued span.
    int runStart = -1;
    for (int x = first; x <= last; x += 64) {
        const int count = std::min(64, last - x + 1);
        const std::uint64_t closed = pixels.ClosedBits(x, row, count) | grid.Bits(row, x);  // set from `count` on
        int k = 0;
        // k stays below 64 at both shifts, since shifting a 64-bit value by 64 is undefined.
        // runStart outlives the word, so a run that crosses a word border is queued as one span.
        while (k < 64) {
            if (runStart < 0) {
                const std::uint64_t open = ~closed >> k;
                if (open == 0) break;
                k += std::countr_zero(open);
                runStart = x + k;
            }
            const std::uint64_t ahead = closed >> k;
            if (ahead == 0) break;  // the run goes on into the next 64 columns
            k += std::countr_zero(ahead);
            queue.push_back({direction, runStart, x + k - 1, row});
            runStart = -1;
        }
    }
    // Reached with an open run only when the last word is a full 64 columns, as in a scan of 0..63
    // that is open to its end. A shorter word is closed from `count` on, which ends the run inside
    // the loop.
    if (runStart >= 0) queue.push_back({direction, runStart, last, row});
}

// One pixel answers for the whole span: spans are widened to closed pixels before they are marked,
// so a fillable run is marked whole or not at all.
bool Texture2dUtilities::isPointsRegionVisited(const PointsRegion& region, const RegionGrid& grid) {
    return grid.Get(region.xLeft, region.y);
}

// A pixel that is not fully opaque may be filled from any seed, even at alpha 254. An opaque one
// needs an opaque seed of the same red, green and blue.
bool Texture2dUtilities::isPixelSeed(int x, int y, Color32 seed, std::span<const Color32> colors,
                                     std::span<const bool> outline, int width) {
    const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    if (outline[i]) return false;
    const Color32 c = colors[i];
    return c.a != 255 || (c.r == seed.r && c.g == seed.g && c.b == seed.b && seed.a == 255);
}

std::shared_ptr<engine::Texture> Texture2dUtilities::AlphaBlend(const engine::Texture& bottom,
                                                                const engine::Texture& top) {
    if (bottom.Width() != top.Width() || bottom.Height() != top.Height()) {
        engine::Log::Error("AlphaBlend only works with two equal sized images");
        return nullptr;
    }
    auto result = engine::Texture::Create(top.Width(), top.Height());
    const auto& below = bottom.Pixels32();
    const auto& above = top.Pixels32();
    auto out = result->MutablePixels();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Color b = below[i].ToColor();
        const Color t = above[i].ToColor();
        const float alpha = t.a + b.a * (1.0f - t.a);
        if (alpha <= 0.0f) {
            out[i] = Color32(0, 0, 0, 0);  // both clear: no colour to weigh
            continue;
        }
        // Weighs each colour by its share of the final alpha. White at alpha 0.5 over black at 0.5
        // gives alpha 0.75 and a channel of 0.5 / 0.75, about 0.67.
        const auto channel = [&](float tc, float bc) { return (tc * t.a + bc * b.a * (1.0f - t.a)) / alpha; };
        out[i] = Color32::From(Color(channel(t.r, b.r), channel(t.g, b.g), channel(t.b, b.b), alpha));
    }
    result->Apply();
    return result;
}

void Texture2dUtilities::GetDominantColor(const engine::Texture&, std::span<const Color32> colors, Color32& result,
                                          bool useSample) {
    // Counted colours in the order they were first counted, so the first of equal counts wins.
    std::vector<std::pair<Color32, int>> counts;
    std::unordered_map<std::uint32_t, std::size_t> slot;
    const auto count = [&](Color32 c) {
        // The slot offered is counts.size() before the append, which is exactly where a new colour
        // lands. A known colour keeps its old slot.
        const auto [it, added] = slot.try_emplace(Key(c), counts.size());
        if (added) counts.emplace_back(c, 0);
        ++counts[it->second].second;
    };
    // Looks at indices 0, 10, 20 and so on, so an array of 25 colours gives three samples.
    for (std::size_t i = 0; i < colors.size(); i += kDominantColorStep) {
        const Color32 sample = colors[i];
        if (sample.a == 0) continue;
        if (!useSample) {
            count(sample);
            continue;
        }
        // There is no break: a sample counts once for each reference within the tolerance, so one
        // sample can raise several counts.
        for (const Color32 reference : kReferenceColors) {
            if (ColorEquals(sample.ToColor(), reference.ToColor(), kReferenceSensitivity)) count(reference);
        }
    }
    result = Color32(0, 0, 0, 0);
    int best = 0;
    for (const auto& [color, n] : counts) {
        if (n > best) {
            best = n;
            result = color;
        }
    }
}

bool Texture2dUtilities::ColorEquals(const Color& a, const Color& b, float sensetivity) {
    return std::fabs(a.g - b.g) < sensetivity && std::fabs(a.b - b.b) < sensetivity &&
           std::fabs(a.a - b.a) < sensetivity;
}
