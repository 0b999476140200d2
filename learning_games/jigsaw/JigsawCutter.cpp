#include "learning_games/jigsaw/JigsawCutter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Texture.h"

namespace {

// A tab's circle: its radius is kTabRadius of the smaller cell side, and its centre lies kTabOffset radii
// past the edge, which leaves the tab a neck.
constexpr float kTabRadius = 0.2f;
constexpr float kTabOffset = 0.75f;
constexpr int kRimPixels = 3;

struct Circle {
    float x, y;
    int addedTo;
    int carvedFrom;
};

struct Grid {
    int columns, rows;
    float cellW, cellH, radius;
    std::vector<Circle> circles;

    int Index(int column, int row) const { return (rows - 1 - row) * columns + column; }

    bool Inside(int piece, float x, float y) const {
        const int column = piece % columns;
        const int row = rows - 1 - piece / columns;
        bool inside = x >= column * cellW && x < (column + 1) * cellW && y >= row * cellH && y < (row + 1) * cellH;
        const float r2 = radius * radius;
        for (const Circle& c : circles) {
            if (c.addedTo != piece && c.carvedFrom != piece) continue;
            const float dx = x - c.x, dy = y - c.y;
            if (dx * dx + dy * dy >= r2) continue;
            inside = c.addedTo == piece;
        }
        return inside;
    }
};

Grid MakeGrid(int columns, int rows, int width, int height) {
    Grid grid{columns, rows, static_cast<float>(width) / columns, static_cast<float>(height) / rows, 0, {}};
    grid.radius = kTabRadius * std::min(grid.cellW, grid.cellH);
    const float offset = kTabOffset * grid.radius;
    // Tabs alternate like a chequerboard, so every piece has both tabs and blanks.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const bool right = (column + row) % 2 == 0;
            const int left = grid.Index(column, row), other = grid.Index(column + 1, row);
            grid.circles.push_back({(column + 1) * grid.cellW + (right ? offset : -offset), (row + 0.5f) * grid.cellH,
                                    right ? left : other, right ? other : left});
        }
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const bool up = (column + row + 1) % 2 == 0;
            const int below = grid.Index(column, row), above = grid.Index(column, row + 1);
            grid.circles.push_back({(column + 0.5f) * grid.cellW, (row + 1) * grid.cellH + (up ? offset : -offset),
                                    up ? below : above, up ? above : below});
        }
    }
    return grid;
}

}  // namespace

std::vector<JigsawCutter::Piece> JigsawCutter::Cut(int columns, int rows, int width, int height,
                                                   const std::string& name) {
    if (columns < 1 || rows < 1 || width < columns || height < rows) return {};
    const Grid grid = MakeGrid(columns, rows, width, height);
    const int pad = static_cast<int>(std::ceil(grid.radius * (1 + kTabOffset))) + kRimPixels;
    const int w = static_cast<int>(std::ceil(grid.cellW)) + 2 * pad;
    const int h = static_cast<int>(std::ceil(grid.cellH)) + 2 * pad;
    constexpr std::array<std::array<int, 2>, 8> kAround{
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

    std::vector<Piece> pieces;
    for (int piece = 0; piece < columns * rows; ++piece) {
        const int column = piece % columns;
        const int row = rows - 1 - piece / columns;
        const float left = column * grid.cellW - pad, bottom = row * grid.cellH - pad;
        const std::string label = name + "/" + std::to_string(piece);
        auto shape = engine::Texture::Create(w, h, label);
        auto rim = engine::Texture::Create(w, h, label + "/Rim");
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float px = left + x, py = bottom + y;
                int covered = 0;
                for (float sy : {0.25f, 0.75f}) {
                    for (float sx : {0.25f, 0.75f}) covered += grid.Inside(piece, px + sx, py + sy) ? 1 : 0;
                }
                if (covered == 0) continue;
                shape->SetPixel32(x, y, {255, 255, 255, static_cast<std::uint8_t>(covered * 255 / 4)});
                bool edge = false;
                for (const auto& d : kAround) {
                    if (!grid.Inside(piece, px + 0.5f + d[0] * kRimPixels, py + 0.5f + d[1] * kRimPixels)) {
                        edge = true;
                        break;
                    }
                }
                if (edge) rim->SetPixel32(x, y, {255, 255, 255, static_cast<std::uint8_t>(covered * 255 / 4)});
            }
        }
        shape->Apply();
        rim->Apply();
        const engine::Vector2 centre{(column + 0.5f) * grid.cellW - width / 2.0f,
                                     (row + 0.5f) * grid.cellH - height / 2.0f};
        pieces.push_back({centre,
                          {static_cast<float>(w), static_cast<float>(h)},
                          engine::Sprite::Create(shape, {0.5f, 0.5f}, 100.0f, label),
                          engine::Sprite::Create(rim, {0.5f, 0.5f}, 100.0f, label + "/Rim")});
    }
    return pieces;
}
