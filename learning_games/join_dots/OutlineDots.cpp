#include "learning_games/join_dots/OutlineDots.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "engine/render/Sprite.h"

namespace {

struct Cell {
    int x;
    int y;
    bool operator==(const Cell&) const = default;
};

// Keeps only the biggest 4-connected blob, so a stray speck never becomes the outline.
std::vector<bool> BiggestBlob(const std::vector<bool>& opaque, int width, int height) {
    std::vector<int> label(opaque.size(), -1);
    int best = -1;
    std::size_t bestSize = 0;
    int next = 0;
    for (int start = 0; start < width * height; ++start) {
        if (!opaque[start] || label[start] >= 0) continue;
        std::size_t size = 0;
        std::queue<int> open;
        open.push(start);
        label[start] = next;
        while (!open.empty()) {
            const int at = open.front();
            open.pop();
            ++size;
            const int x = at % width;
            const int y = at / width;
            const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : around) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) continue;
                const int i = n[1] * width + n[0];
                if (opaque[i] && label[i] < 0) {
                    label[i] = next;
                    open.push(i);
                }
            }
        }
        if (size > bestSize) {
            bestSize = size;
            best = next;
        }
        ++next;
    }
    std::vector<bool> blob(opaque.size(), false);
    for (std::size_t i = 0; i < blob.size(); ++i) blob[i] = label[i] == best && best >= 0;
    return blob;
}

// Moore-neighbour tracing of the blob's outer rim, from its top-left cell.
std::vector<Cell> Rim(const std::vector<bool>& blob, int width, int height) {
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && blob[y * width + x]; };
    Cell start{-1, -1};
    for (int y = height - 1; y >= 0 && start.x < 0; --y) {
        for (int x = 0; x < width; ++x) {
            if (inside(x, y)) {
                start = {x, y};
                break;
            }
        }
    }
    if (start.x < 0) return {};
    // Neighbours clockwise (y up): west, north-west, north, north-east, east, south-east, south, south-west.
    static constexpr int kDx[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    static constexpr int kDy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    std::vector<Cell> rim{start};
    Cell at = start;
    int from = 0;  // the start cell's west neighbour is outside
    const std::size_t limit = static_cast<std::size_t>(width) * height * 4;
    while (rim.size() < limit) {
        int found = -1;
        for (int k = 1; k <= 8; ++k) {
            const int d = (from + k) % 8;
            if (inside(at.x + kDx[d], at.y + kDy[d])) {
                found = d;
                break;
            }
        }
        if (found < 0) break;  // a single cell
        const Cell step{at.x + kDx[found], at.y + kDy[found]};
        // Back at the start and about to repeat the first step: the rim is closed.
        if (at == start && rim.size() > 1 && step == rim[1]) break;
        at = step;
        // The next sweep starts at the cell we came from.
        from = (found + 4) % 8;
        if (!(at == start)) rim.push_back(at);
    }
    return rim;
}

}  // namespace

std::vector<engine::Vector2> OutlineDots::Trace(const std::vector<bool>& opaque, int width, int height, int count) {
    if (width <= 0 || height <= 0 || count < 2 || opaque.size() != static_cast<std::size_t>(width) * height) return {};
    const std::vector<Cell> rim = Rim(BiggestBlob(opaque, width, height), width, height);
    if (rim.empty()) return {};
    std::vector<double> along(rim.size() + 1, 0.0);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Cell& a = rim[i];
        const Cell& b = rim[(i + 1) % rim.size()];
        along[i + 1] = along[i] + std::hypot(double(b.x - a.x), double(b.y - a.y));
    }
    const double length = along.back();
    // The rim starts at the top-left cell; the first dot is the topmost cell nearest the middle.
    std::size_t first = 0;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const auto centre = [&](const Cell& c) { return std::abs(2 * c.x + 1 - width); };
        if (rim[i].y > rim[first].y || (rim[i].y == rim[first].y && centre(rim[i]) < centre(rim[first]))) first = i;
    }
    std::vector<engine::Vector2> dots;
    dots.reserve(count);
    std::size_t i = first;
    for (int k = 0; k < count; ++k) {
        const double target = std::fmod(along[first] + length * k / count, length > 0 ? length : 1.0);
        // Walk forward (wrapping) to the rim cell at that distance.
        while (!(along[i] <= target && target < along[i + 1]) && length > 0) i = (i + 1) % rim.size();
        dots.push_back({rim[i].x + 0.5f - width / 2.0f, rim[i].y + 0.5f - height / 2.0f});
    }
    return dots;
}

std::vector<engine::Vector2> OutlineDots::Trace(const engine::Sprite& sprite, int count) {
    const auto& texture = sprite.GetTexture();
    if (!texture) return {};
    const engine::Rect& rect = sprite.TextureRect();
    const int left = static_cast<int>(rect.x);
    const int bottom = static_cast<int>(rect.y);
    const int width = static_cast<int>(rect.width);
    const int height = static_cast<int>(rect.height);
    if (width <= 0 || height <= 0) return {};
    // A coarse grid: the dots follow the body of the picture, not every pixel of its rim.
    const int cell = std::max(1, std::max(width, height) / kGridCells);
    const int columns = (width + cell - 1) / cell;
    const int rows = (height + cell - 1) / cell;
    std::vector<bool> coarse(static_cast<std::size_t>(columns) * rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            int solid = 0;
            int all = 0;
            for (int y = row * cell; y < std::min(height, (row + 1) * cell); ++y) {
                for (int x = column * cell; x < std::min(width, (column + 1) * cell); ++x) {
                    ++all;
                    if (texture->GetPixel32(left + x, bottom + y).a >= 128) ++solid;
                }
            }
            coarse[row * columns + column] = 2 * solid >= all;
        }
    }
    std::vector<engine::Vector2> dots = Trace(Opened(coarse, columns, rows, kOpeningCells), columns, rows, count);
    for (auto& dot : dots)
        dot = {dot.x * cell + (columns * cell - width) / 2.0f, dot.y * cell + (rows * cell - height) / 2.0f};
    return dots;
}

std::vector<bool> OutlineDots::Opened(const std::vector<bool>& opaque, int width, int height, int radius) {
    auto pass = [&](const std::vector<bool>& from, bool keep) {
        // keep = true erodes (a cell stays only when its whole square is set), false dilates.
        std::vector<bool> to(from.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                bool all = true;
                bool any = false;
                for (int dy = -radius; dy <= radius; ++dy) {
                    for (int dx = -radius; dx <= radius; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        const bool set = nx >= 0 && ny >= 0 && nx < width && ny < height && from[ny * width + nx];
                        all = all && set;
                        any = any || set;
                    }
                }
                to[y * width + x] = keep ? all : any;
            }
        }
        return to;
    };
    if (radius <= 0 || opaque.size() != static_cast<std::size_t>(width) * height) return opaque;
    std::vector<bool> opened = pass(pass(opaque, true), false);
    // A picture thinner than the opening keeps its own shape.
    return std::find(opened.begin(), opened.end(), true) == opened.end() ? opaque : opened;
}
