/*
 * Copies images onto a surface with the help of cached measurements of each row's visible and
 * opaque pixels. Draw finds or builds the entry for an image, or for one stretch of it, and
 * measures it again when the version changes. It then clips and passes untinted copies to SDL's
 * blit and tinted ones to the modulated loop. The count in kept_ has to follow each stretched
 * surface as it is made and freed, because the budget test relies on it. Regular calls to Sweep
 * age the entries out.
 */
#include "SpriteBlitter.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Rows are stepped by pitch, in bytes, since a surface may pad its rows beyond the width.
const std::uint32_t* PictureRow(const SDL_Surface* picture, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * picture->pitch);
}

std::uint32_t* TargetRow(SDL_Surface* target, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * target->pitch);
}

// SDL's modulated blend of straight-alpha ARGB, to the same rounding: modulate, premultiply, then
// dst = src + (255 - srcA) * dst / 255 on every channel.
struct Modulation {
    std::uint32_t r, g, b, a;

    std::uint32_t Blend(std::uint32_t s, std::uint32_t d) const {
        // Each division truncates on its own, and merging them would change the rounding. For
        // example, 0x80FF0000 with a white tint over opaque black gives sA 128, sR 255 and then
        // 128, keep 127, and a result of 0xFF800000.
        const std::uint32_t sA = (s >> 24) * a / 255u;
        std::uint32_t sR = ((s >> 16) & 0xFFu) * r / 255u;
        std::uint32_t sG = ((s >> 8) & 0xFFu) * g / 255u;
        std::uint32_t sB = (s & 0xFFu) * b / 255u;
        sR = sR * sA / 255u;
        sG = sG * sA / 255u;
        sB = sB * sA / 255u;
        const std::uint32_t keep = 255u - sA;
        const std::uint32_t dA = sA + keep * (d >> 24) / 255u;
        const std::uint32_t dR = sR + keep * ((d >> 16) & 0xFFu) / 255u;
        const std::uint32_t dG = sG + keep * ((d >> 8) & 0xFFu) / 255u;
        const std::uint32_t dB = sB + keep * (d & 0xFFu) / 255u;
        // No channel can carry into its neighbour: a premultiplied source channel is at most sA
        // and the target's share at most keep, which add up to 255.
        return (dA << 24) | (dR << 16) | (dG << 8) | dB;
    }
    // An opaque source pixel under full alpha covers the target with its modulated colour.
    std::uint32_t Cover(std::uint32_t s) const {
        return 0xFF000000u | ((((s >> 16) & 0xFFu) * r / 255u) << 16) | ((((s >> 8) & 0xFFu) * g / 255u) << 8) |
               ((s & 0xFFu) * b / 255u);
    }
};

void BlendSpan(std::uint32_t* dst, const std::uint32_t* src, int begin, int end, const Modulation& m) {
    for (int x = begin; x < end; ++x) {
        const std::uint32_t s = src[x];
        // A clear source pixel leaves the target exactly as it was.
        if (s >> 24) dst[x] = m.Blend(s, dst[x]);
    }
}

}  // namespace

std::size_t SpriteBlitter::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint64_t>{}(k.image);
    // Multiplying before each xor makes the position of a value count, so 32x64 and 64x32 normally
    // hash apart.
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

SpriteBlitter::~SpriteBlitter() {
    // Entries for unstretched images hold nullptr here, which SDL_FreeSurface ignores.
    for (auto& [key, entry] : entries_) SDL_FreeSurface(entry.stretched);
}

void SpriteBlitter::Drop(SDL_Surface* stretched) {
    if (!stretched) return;
    // The size is read from the surface, so the count has to be lowered before the free.
    kept_ -= static_cast<std::size_t>(stretched->w) * static_cast<std::size_t>(stretched->h);
    SDL_FreeSurface(stretched);
}

void SpriteBlitter::Forget(std::uint64_t image) {
    // One image can own many entries, one per source area and size, and the hash covers the whole
    // key, so the map is walked in full.
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first.image != image) {
            ++it;
            continue;
        }
        Drop(it->second.stretched);
        it = entries_.erase(it);
    }
}

void SpriteBlitter::DropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.used) {
            ++it;
            continue;
        }
        Drop(it->second.stretched);
        it = entries_.erase(it);
    }
}

void SpriteBlitter::Sweep() {
    // Dropping comes before clearing the flags; the other way round, each sweep would empty the
    // cache. An entry survives when it was added or drawn since the previous sweep.
    DropUnused();
    for (auto& [key, entry] : entries_) entry.used = false;
}

void SpriteBlitter::MeasureRows(const SDL_Surface* picture, std::vector<Row>& rows) {
    rows.assign(static_cast<std::size_t>(picture->h), Row{});
    for (int y = 0; y < picture->h; ++y) {
        const std::uint32_t* pixels = PictureRow(picture, y);
        Row& row = rows[static_cast<std::size_t>(y)];
        // These starting values leave last below first for a fully clear row, which then keeps its
        // empty 0 to 0 spans.
        int first = picture->w;
        int last = -1;
        int runStart = 0;
        for (int x = 0; x < picture->w; ++x) {
            const std::uint32_t alpha = pixels[x] >> 24;
            if (alpha != 0) {
                first = std::min(first, x);
                last = x;
            }
            // A pixel that is not fully opaque restarts the run just after itself. Alphas 0, 255,
            // 255, 128, 255 give ink 1 to 5 and solid 1 to 3, ends excluded; of two equally long
            // runs the first is kept.
            if (alpha != 0xFF) {
                runStart = x + 1;
            } else if (x + 1 - runStart > row.solidEnd - row.solidBegin) {
                row.solidBegin = runStart;
                row.solidEnd = x + 1;
            }
        }
        if (last >= first) {
            row.inkBegin = first;
            row.inkEnd = last + 1;
        }
    }
}

bool SpriteBlitter::Draw(SDL_Surface* target, SDL_Surface* image, std::uint64_t key, std::uint64_t version,
                         const SDL_Rect& source, const SDL_Rect& dest, Color32 tint) {
    // As SDL does: the source is clipped to the image, the destination is kept as given.
    const SDL_Rect whole{0, 0, image->w, image->h};
    SDL_Rect area;
    // Nothing to draw counts as done, so the caller does not pass the copy on to SDL.
    if (dest.w <= 0 || dest.h <= 0 || !SDL_IntersectRect(&source, &whole, &area)) return true;
    const bool stretch = area.w != dest.w || area.h != dest.h;
    // Unstretched draws of an image share one entry whatever their source area, because its rows
    // are measured over the whole image.
    const Key entryKey =
        stretch ? Key{key, area.x, area.y, area.w, area.h, dest.w, dest.h} : Key{key, 0, 0, 0, 0, 0, 0};
    const std::size_t size = static_cast<std::size_t>(dest.w) * static_cast<std::size_t>(dest.h);
    // Only a new stretch is tested against the budget; a refresh reuses a surface already counted.
    // DropUnused spares what was drawn since the last sweep, so the second test can still fail.
    if (stretch && !entries_.contains(entryKey)) {
        if (kept_ + size > budget_) DropUnused();
        if (kept_ + size > budget_) return false;
    }
    auto [it, added] = entries_.try_emplace(entryKey);
    Entry& entry = it->second;
    // A new entry starts at version 0, which the caller's version may equal, so added is tested as
    // well.
    if (added || entry.version != version) {
        if (stretch) {
            if (!entry.stretched) {
                entry.stretched = SDL_CreateRGBSurfaceWithFormat(0, dest.w, dest.h, 32, SDL_PIXELFORMAT_ARGB8888);
                if (entry.stretched) kept_ += size;
            }
            if (!entry.stretched || SDL_SoftStretchLinear(image, &area, entry.stretched, nullptr) != 0) {
                // Erasing the entry lets the next Draw start afresh and keeps kept_ in step. The
                // reference entry dangles after the erase, hence the immediate return.
                Drop(entry.stretched);
                entries_.erase(it);
                return false;
            }
            SDL_SetSurfaceBlendMode(entry.stretched, SDL_BLENDMODE_BLEND);
        }
        MeasureRows(stretch ? entry.stretched : image, entry.rows);
        entry.version = version;
    }
    // Marked before clipping, so a picture that is outside the clip rectangle for now still
    // survives the next sweep.
    entry.used = true;

    SDL_Rect clip;
    SDL_GetClipRect(target, &clip);
    SDL_Rect visible;
    if (!SDL_IntersectRect(&dest, &clip, &visible)) return true;
    SDL_Surface* picture = stretch ? entry.stretched : image;
    // A stretched picture already starts at its source area. Unstretched, with area.x 16, dest.x
    // -4 and a clip starting at 0, the first column read is 16 + 0 + 4 = 20.
    const int pictureX = (stretch ? 0 : area.x) + visible.x - dest.x;
    const int pictureY = (stretch ? 0 : area.y) + visible.y - dest.y;
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    if (plain)
        return BlendPlain(target, picture, entry.rows, pictureX, pictureY, visible.x, visible.y, visible.w, visible.h);
    BlendModulated(target, picture, entry.rows, pictureX, pictureY, visible.x, visible.y, visible.w, visible.h, tint);
    return true;
}

void SpriteBlitter::BlendModulated(SDL_Surface* target, const SDL_Surface* picture, const std::vector<Row>& rows,
                                   int pictureX, int pictureY, int targetX, int targetY, int width, int height,
                                   Color32 tint) {
    const Modulation m{tint.r, tint.g, tint.b, tint.a};
    for (int y = 0; y < height; ++y) {
        const Row& row = rows[static_cast<std::size_t>(pictureY + y)];
        const int begin = std::max(row.inkBegin, pictureX);
        const int end = std::min(row.inkEnd, pictureX + width);
        if (begin >= end) continue;
        const std::uint32_t* src = PictureRow(picture, pictureY + y);
        // Indexed in picture columns.
        std::uint32_t* dst = TargetRow(target, targetY + y) + (targetX - pictureX);
        // The nested clamps split begin to end into three spans that neither overlap nor leave a
        // gap, even when the solid run lies outside the window. Ink 2 to 10, solid 4 to 8 and a
        // window from 5 to 20 give 5 to 5, 5 to 8 and 8 to 10.
        const int solidBegin = std::clamp(row.solidBegin, begin, end);
        const int solidEnd = std::clamp(row.solidEnd, solidBegin, end);
        BlendSpan(dst, src, begin, solidBegin, m);
        // With a lower tint alpha even opaque pixels let the target through and need the full
        // blend.
        if (m.a == 255) {
            for (int x = solidBegin; x < solidEnd; ++x) dst[x] = m.Cover(src[x]);
        } else {
            BlendSpan(dst, src, solidBegin, solidEnd, m);
        }
        BlendSpan(dst, src, solidEnd, end, m);
    }
}

bool SpriteBlitter::BlendPlain(SDL_Surface* target, SDL_Surface* picture, const std::vector<Row>& rows, int pictureX,
                               int pictureY, int targetX, int targetY, int width, int height) {
    // SDL's own blend (it copies opaque pixels and skips clear ones), over the box that has any ink.
    int left = pictureX + width;
    int right = pictureX;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const Row& row = rows[static_cast<std::size_t>(pictureY + y)];
        const int begin = std::max(row.inkBegin, pictureX);
        const int end = std::min(row.inkEnd, pictureX + width);
        if (begin >= end) continue;
        left = std::min(left, begin);
        right = std::max(right, end);
        if (top < 0) top = y;
        bottom = y + 1;
    }
    // No visible row has ink, so left and right were never set and there is nothing to blit.
    if (top < 0) return true;
    SDL_Rect from{left, pictureY + top, right - left, bottom - top};
    // The target corner moves by as much as the box was trimmed, which keeps the pixels in place.
    SDL_Rect to{targetX + left - pictureX, targetY + top, from.w, from.h};
    return SDL_BlitSurface(picture, &from, target, &to) == 0;
}

}  // namespace engine
