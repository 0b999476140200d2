#pragma once

#include <filesystem>
#include <string>

namespace platform {

// A random identifier made once and kept in a file under the data folder (the device id, the anonymous
// user id). Never derived from the machine. A file holding anything but an id of our own shape is
// replaced, with one log line; without a data folder the id lasts the process only.
class PersistentId {
public:
    static std::string LoadOrCreate(const std::filesystem::path& dataFolder, const std::string& name);
    static bool IsWellFormed(const std::string& id);
};

}  // namespace platform
