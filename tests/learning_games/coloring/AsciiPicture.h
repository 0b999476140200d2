#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace coloringtest {

// A tiny picture for the fill written as text, rows as seen (top row first):
//   '.' clear, '#' opaque black line, '+' half-transparent line, '~' line whose colour is clear,
//   'r' / 'g' opaque red / green paint, 'h' half-transparent green paint.
// Line characters set the outline flag, the rest do not. '*' marks filled pixels in the expected pictures.
struct AsciiPicture {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> colors;
    std::unique_ptr<bool[]> outline;

    explicit AsciiPicture(const std::vector<std::string>& rows);
    AsciiPicture(int w, int h);

    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    std::span<const bool> Outline() const { return {outline.get(), colors.size()}; }
    // The column and the texture row of a character given as seen.
    int TextureRow(int rowAsSeen) const { return height - 1 - rowAsSeen; }
};

inline constexpr engine::Color32 kRed{255, 0, 0, 255};
inline constexpr engine::Color32 kGreen{0, 255, 0, 255};
inline constexpr engine::Color32 kHalfGreen{0, 255, 0, 128};
inline constexpr engine::Color32 kBlack{0, 0, 0, 255};
inline constexpr engine::Color32 kHalfBlack{0, 0, 0, 128};
inline constexpr engine::Color32 kClear{0, 0, 0, 0};

inline AsciiPicture::AsciiPicture(int w, int h)
    : width(w),
      height(h),
      colors(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), kClear),
      outline(new bool[colors.size()]()) {}

inline AsciiPicture::AsciiPicture(const std::vector<std::string>& rows)
    : AsciiPicture(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size())) {
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = Index(x, TextureRow(row));
            switch (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)]) {
                case '#':
                    colors[i] = kBlack;
                    outline[i] = true;
                    break;
                case '+':
                    colors[i] = kHalfBlack;
                    outline[i] = true;
                    break;
                case '~':
                    colors[i] = kClear;
                    outline[i] = true;
                    break;
                case 'r':
                    colors[i] = kRed;
                    break;
                case 'g':
                    colors[i] = kGreen;
                    break;
                case 'h':
                    colors[i] = kHalfGreen;
                    break;
                default:
                    colors[i] = kClear;
                    break;
            }
        }
    }
}

}  // namespace coloringtest
