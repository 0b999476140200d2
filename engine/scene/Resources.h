#pragma once

#include <memory>
#include <string_view>

#include "ResourceRequest.h"
#include "Template.h"

namespace engine {

// Loads templates by resource path. A path that names none answers empty, with one log line.
class Resources {
public:
    static std::shared_ptr<const Template> Load(std::string_view path);
    // Finishes at the start of the next frame of the current world; never empty itself.
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);
};

}  // namespace engine
