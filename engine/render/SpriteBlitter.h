#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"

struct SDL_Rect;
struct SDL_Surface;

namespace engine {

// Upright texture copies drawn straight into an offscreen ARGB8888 surface with the same result as SDL's
// software renderer (a linear stretch to the destination size, then SDL's blend), only cheaper: the
// stretched picture is kept between frames, and each row skips its clear ends and blends its fully opaque
// middle as a copy.
class SpriteBlitter {
public:
    // Stretched pictures kept at once, in pixels; past it, older ones go first and then SDL draws the rest.
    static constexpr std::size_t kDefaultBudget = 6u << 20;

    explicit SpriteBlitter(std::size_t budgetPixels = kDefaultBudget) : budget_(budgetPixels) {}
    ~SpriteBlitter();
    SpriteBlitter(const SpriteBlitter&) = delete;
    SpriteBlitter& operator=(const SpriteBlitter&) = delete;

    // Draws `source` of `image` (top-down ARGB8888, blend mode set) onto `dest` of `target`, clipped to the
    // target's clip rectangle. `key` and `version` identify the image's contents. False when the copy is
    // left to SDL (a stretch beyond the budget, or SDL refuses it).
    bool Draw(SDL_Surface* target, SDL_Surface* image, std::uint64_t key, std::uint64_t version, const SDL_Rect& source,
              const SDL_Rect& dest, Color32 tint);
    // Forgets what an image's spans and stretches were made from.
    void Forget(std::uint64_t key);
    // Drops pictures not drawn since the last sweep.
    void Sweep();
    std::size_t CachedCount() const { return entries_.size(); }

private:
    struct Row {
        int inkBegin = 0;  // the row's pixels with any alpha
        int inkEnd = 0;
        int solidBegin = 0;  // its longest run of fully opaque pixels
        int solidEnd = 0;
    };
    struct Key {
        std::uint64_t image;
        int x, y, w, h;     // the stretched source area; all zero for the image itself
        int width, height;  // the stretch's size
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Surface* stretched = nullptr;  // nullptr: the image itself is drawn
        std::uint64_t version = 0;
        std::vector<Row> rows;
        bool used = true;
    };

    void Drop(SDL_Surface* stretched);
    void DropUnused();
    static void MeasureRows(const SDL_Surface* picture, std::vector<Row>& rows);
    static void BlendModulated(SDL_Surface* target, const SDL_Surface* picture, const std::vector<Row>& rows,
                               int pictureX, int pictureY, int targetX, int targetY, int width, int height,
                               Color32 tint);
    static bool BlendPlain(SDL_Surface* target, SDL_Surface* picture, const std::vector<Row>& rows, int pictureX,
                           int pictureY, int targetX, int targetY, int width, int height);

    std::size_t budget_;
    std::size_t kept_ = 0;  // pixels of the stretched pictures
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace engine
