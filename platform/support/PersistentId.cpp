/*
 * Reads a stored identifier from the platform folder under the data folder, or makes one and
 * writes it there. IsWellFormed decides whether the stored text is accepted.
 */
#include "PersistentId.h"

#include <algorithm>
#include <map>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/files/FileStore.h"

namespace platform {

// Accepts 36 characters with dashes at indexes 8, 13, 18 and 23 and lowercase hex digits
// elsewhere; uppercase is refused.
bool PersistentId::IsWellFormed(const std::string& id) {
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = id[i];
        // Fails both ways: a dash at index 7 and a digit at index 8 are each refused.
        if (dash != (c == '-')) return false;
        if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string PersistentId::LoadOrCreate(const std::filesystem::path& dataFolder, const std::string& name) {
    if (dataFolder.empty()) {
        // One per process, so repeated asks agree.
        static std::map<std::string, std::string> inProcess;
        auto& id = inProcess[name];
        if (id.empty()) id = engine::Guid::NewText();
        return id;
    }
    const engine::FileStore files(dataFolder);
    const std::string fileName = "platform/" + name;
    if (auto text = files.ReadText(fileName)) {
        // The file is written with a trailing newline, so its 37 characters must shrink to 36
        // before the check.
        text->erase(std::remove_if(text->begin(), text->end(), [](char c) { return c == '\n' || c == '\r'; }),
                    text->end());
        if (IsWellFormed(*text)) return *text;
        engine::Log::Error("[platform] " + name + " is damaged; a new id is made");
    }
    std::string id = engine::Guid::NewText();
    files.WriteText(fileName, id + "\n");
    return id;
}

}  // namespace platform
