/*
 * Turns a path without extension into a sprite by trying each extension in turn. The first file
 * that exists decides: with both Star.png and Star.jpg the PNG is used, and if it cannot be
 * decoded the JPEG is not tried.
 */
#include "foundation/resources/ResourceSprites.h"

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/art/ArtKit.h"
#include "engine/core/World.h"
#include "engine/files/SafePath.h"
#include "foundation/catalogues/ResourcePath.h"

namespace {

// Tried in this order, as a resource path carries no extension.
constexpr std::array<std::string_view, 3> kImageExtensions{".png", ".jpg", ".jpeg"};

}  // namespace

engine::SpritePtr ResourceSprites::Load(std::string_view resourcePath) {
    if (resourcePath.empty() || !engine::World::Current()) return nullptr;
    for (std::string_view extension : kImageExtensions) {
        const std::string name = std::string(resourcePath) + std::string(extension);
        const auto file = engine::SafePath::Join(ResourcePath::Root(), name);
        // A refused path ends the search, as another extension would not bring it back inside the
        // folder.
        if (!file) return nullptr;
        // With an error code the check does not throw; a file that cannot be examined counts as
        // absent.
        std::error_code error;
        if (std::filesystem::is_regular_file(*file, error)) return engine::ArtKit::Current().Image(*file);
    }
    return nullptr;
}
