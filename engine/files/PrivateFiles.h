#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

// The data folder is for the user alone: folders made here are 0700 and files 0600 (mkstemp's mode, which
// the atomic writes already get). For writers that make files or folders themselves (SQLite, appended
// logs); existing folders and files are left as they are.
class PrivateFiles {
public:
    // create_directories with every folder it makes 0700. False (and `error` set) when it cannot.
    static bool MakeFolders(const std::filesystem::path& folder, std::error_code& error);
    // An empty 0600 file when there is none, so a library that opens it later finds it private. Never
    // follows a link there. False when the file neither exists nor can be made.
    static bool MakeFile(const std::filesystem::path& file);
    // Appends bytes to a file, made 0600 when it is new. False when the bytes could not all be written.
    static bool Append(const std::filesystem::path& file, std::string_view bytes);
    // Takes group's and others' bits away from a folder or file (never from what a link points to).
    static void Narrow(const std::filesystem::path& path, std::error_code& error);
};

}  // namespace engine
