/*
 * Makes a uniquely named folder and deletes it with its owner.
 */
#include "TempDir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace testsupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "merrowin-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload reports failures without throwing a filesystem error out of the
    // destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testsupport
