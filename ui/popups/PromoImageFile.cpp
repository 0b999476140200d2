/*
 * Turns a thumbnail URL into a path inside the promo folder, or into nullopt when its last segment
 * is not an acceptable file name.
 */
#include "ui/popups/PromoImageFile.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Application.h"
#include "engine/files/SafePath.h"

std::filesystem::path PromoImageFile::Folder() {
    auto* app = engine::Application::Current();
    const std::filesystem::path base = app ? app->PersistentDataPath() : std::filesystem::path();
    return base / kFolder;
}

// The result is a view into the caller's characters, so they must outlive it. For "a/pic.png?v=2"
// the query is cut first, then everything up to the last slash, leaving "pic.png".
std::optional<std::string_view> PromoImageFile::FileName(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const auto slash = url.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? url : url.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    const bool plain = std::all_of(name.begin(), name.end(),
                                   [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
    if (!plain || !engine::SafePath::IsSafeName(name)) return std::nullopt;
    return name;
}

std::optional<std::filesystem::path> PromoImageFile::PathFor(std::string_view url) {
    auto name = FileName(url);
    if (!name) return std::nullopt;
    return engine::SafePath::Join(Folder(), *name);
}
