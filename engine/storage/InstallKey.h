#pragma once

#include <filesystem>

#include "AesGcm.h"

namespace engine {

// The per-install key of the encrypted preferences: 32 random bytes made on first use and kept in a file
// only the user may read or write (0600). Never a built-in key. A key file with the wrong size is moved
// aside (.damaged, .damaged-2, ...; values sealed with it can no longer be read) and a new key made, with
// one log line. A key file that cannot be read now is left alone and no key is given for this run.
class InstallKey {
public:
    // Empty when no key can be read or made (then nothing is encrypted, and the caller says so).
    static AesGcm::Bytes LoadOrCreate(const std::filesystem::path& file);
};

}  // namespace engine
