#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "PictureForm.h"
#include "PictureSet.h"
#include "engine/render/Texture.h"

namespace engine {

// Pictures of the emoji set drawn with librsvg in one of their forms. A name not in the set, a damaged
// drawing or a side outside 1..SvgRasterizer::kMaxSide gives nullptr and one log line (a missing set has
// already said so once).
class PictureRasterizer {
public:
    explicit PictureRasterizer(std::filesystem::path folder = PictureSet::DefaultFolder()) : set_(std::move(folder)) {}

    PictureSet& Set() { return set_; }
    // The picture fitted into width x height less `margin` pixels each side, centred.
    std::shared_ptr<Texture> Render(std::string_view picture, int width, int height, const PictureForm& form,
                                    int margin = 0);

private:
    PictureSet set_;
};

}  // namespace engine
