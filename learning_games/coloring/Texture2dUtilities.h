#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "learning_games/coloring/RegionGrid.h"

namespace engine {
class Texture;
}

class FillablePixels;

// Operations on textures and pixel arrays, without instances: the colouring book's scanline flood fill,
// the alpha blend that lays the watermark over a saved picture, a dominant-colour finder and a tolerant
// colour comparison. Pixel arrays are in texture order: pixel (x, y) at y * width + x, row 0 at the bottom.
// The fill's working state (its result grid and span queue) is class-wide and kept between fills, so fills
// run one at a time on the main thread and are not re-entrant.
class Texture2dUtilities {
public:
    // A horizontal span waiting in the fill's queue; the fill goes on from it to row y + direction.
    struct PointsRegion {
        int direction = 0;
        int xLeft = 0;
        int xRight = 0;
        int y = 0;

        // "(direction=1,x[3->7] y=5)"
        std::string ToString() const;
        bool operator==(const PointsRegion&) const = default;
    };

    // Fills the area around `position` with `colorToApply` made opaque, then writes the colours into the
    // texture and uploads it once. A line pixel at the position fills nothing ("Black Region"); so does bad
    // input, with one log line: colours that are not one per texture pixel, fewer outline flags, a
    // position outside the picture. True when it filled. Passing the texture's own pixels as `colors`
    // spares the copy.
    static bool DoFloodFill(engine::Texture& texture, std::span<engine::Color32> colors, engine::Vector2 position,
                            std::span<const bool> outline, engine::Color32 colorToApply);
    // The area around `point`: the pixels joined to it through fillable pixels by horizontal and vertical
    // steps. The grid is class-wide and is cleared and reused by the next fill of the same size. On bad
    // input (logged) the grid marks nothing.
    static const RegionGrid& floodFillLineGetRegion(engine::Vector2 point, std::span<const engine::Color32> colors,
                                                    std::span<const bool> outline, int width, int height);
    static bool isPointsRegionVisited(const PointsRegion& region, const RegionGrid& grid);
    // Whether pixel (x, y) may be filled from a seed of colour `seed`; the caller keeps (x, y) inside.
    static bool isPixelSeed(int x, int y, engine::Color32 seed, std::span<const engine::Color32> colors,
                            std::span<const bool> outline, int width);
    // The grid of the last fill; nullptr before the first.
    static const RegionGrid* LastRegion() { return resultBoolRegion.get(); }

    // `top` laid over `bottom` (straight alpha) in a new texture of their size, uploaded; nullptr and a log
    // line when their sizes differ. Where both pixels are clear the result is clear black.
    static std::shared_ptr<engine::Texture> AlphaBlend(const engine::Texture& bottom, const engine::Texture& top);
    // The most frequent colour of every tenth pixel that is not clear: the nearest of the reference colours
    // when `useSample` is set, else the exact colour; (0, 0, 0, 0) when nothing counts. Reads no texture.
    static void GetDominantColor(const engine::Texture& texture, std::span<const engine::Color32> colors,
                                 engine::Color32& result, bool useSample);
    // Compares green, blue and alpha only, each strictly closer than `sensetivity`.
    static bool ColorEquals(const engine::Color& a, const engine::Color& b, float sensetivity);
    static std::uint8_t byteAbs(std::uint8_t value) { return value; }

private:
    static bool InputFits(std::size_t colors, std::size_t outline, int width, int height, engine::Vector2 point);
    static RegionGrid& PrepareGrid(int width, int height);
    // Finds the area from (x0, y0) into the grid; paints each span of it as it is marked when `paint` is set.
    static void FindRegion(const FillablePixels& pixels, RegionGrid& grid, int x0, int y0, engine::Color32* paint,
                           engine::Color32 paintColor);
    static void scanLeftPixelsForBound(const FillablePixels& pixels, PointsRegion& region);
    static void scanRightPixelsForBound(const FillablePixels& pixels, PointsRegion& region);
    static void scanUpBelowPixelsRegionBackward(int first, int last, const PointsRegion& region,
                                                const FillablePixels& pixels, const RegionGrid& grid);
    static void scanUpBelowPixelsRegionForward(int first, int last, const PointsRegion& region,
                                               const FillablePixels& pixels, const RegionGrid& grid);
    static void ScanRow(int first, int last, int row, int direction, const FillablePixels& pixels,
                        const RegionGrid& grid);

    static std::unique_ptr<RegionGrid> resultBoolRegion;
    static std::vector<PointsRegion> queue;  // first in, first out from queueHead
    static std::size_t queueHead;
};
