#include "InstallKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

std::string Reason() { return std::strerror(errno); }

// Reads exactly one key; empty (with the reason in `problem`) otherwise.
AesGcm::Bytes ReadKey(const std::filesystem::path& file, std::string& problem) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        problem = errno == ENOENT ? "" : Reason();
        return {};
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        // Someone widened it: narrow it back before trusting it further.
        if (::fchmod(fd, kOwnerOnly) != 0) Log::Warning("preferences: cannot narrow the key file's permissions");
    }
    AesGcm::Bytes key(AesGcm::kKeySize + 1);
    std::size_t got = 0;
    for (;;) {
        const ssize_t n = ::read(fd, key.data() + got, key.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
        if (got == key.size()) break;
    }
    ::close(fd);
    if (got != AesGcm::kKeySize) {
        problem = "it holds " + std::to_string(got) + " bytes, not " + std::to_string(AesGcm::kKeySize);
        return {};
    }
    key.resize(AesGcm::kKeySize);
    return key;
}

// Writes the key to a private temporary file and links it into place, so a crash never leaves half a key.
bool WriteKey(const std::filesystem::path& file, const AesGcm::Bytes& key) {
    std::string temp = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());  // made 0600
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, kOwnerOnly) == 0;
    std::size_t put = 0;
    while (ok && put < key.size()) {
        const ssize_t n = ::write(fd, key.data() + put, key.size() - put);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) put += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ::close(fd);
    // link() refuses to replace: if another process made a key meanwhile, its key wins.
    ok = ok && ::link(temp.c_str(), file.c_str()) == 0;
    ::unlink(temp.c_str());
    return ok;
}

}  // namespace

AesGcm::Bytes InstallKey::LoadOrCreate(const std::filesystem::path& file) {
    std::string problem;
    if (auto key = ReadKey(file, problem); !key.empty()) return key;
    if (!problem.empty()) {
        std::error_code ignored;
        std::filesystem::rename(file, file.string() + ".damaged", ignored);
        Log::Error("preferences: the key file " + file.string() + " is unusable (" + problem +
                   "); moved aside and a new key made, so values encrypted before cannot be read");
    }
    AesGcm::Bytes key = AesGcm::NewKey();
    if (key.empty()) {
        Log::Error("preferences: the system's random generator failed; no key made");
        return {};
    }
    if (!WriteKey(file, key)) {
        // Lost a race with another writer, or the folder is read-only: take what is there, if anything.
        std::string again;
        if (auto existing = ReadKey(file, again); !existing.empty()) return existing;
        Log::Error("preferences: cannot keep the key file " + file.string() + " (" + Reason() + ")");
        return {};
    }
    return key;
}

}  // namespace engine
