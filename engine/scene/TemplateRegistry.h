#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Template.h"

namespace engine {

// Process-wide table of templates by resource path ("Popups/QuitPopup"), filled at start-up by the app.
class TemplateRegistry {
public:
    static void Register(std::string path, ObjectBuilder builder);
    static void Unregister(std::string_view path);
    // Empty when nothing is registered under the path.
    static std::shared_ptr<const Template> Find(std::string_view path);

    // The whole table as a value, for a host that registers templates for a while and puts the table back.
    using Table = std::map<std::string, std::shared_ptr<const Template>, std::less<>>;
    static Table Snapshot();
    static void Restore(Table table);
};

}  // namespace engine
