/*
 * Seal and Open mirror each other over one buffer layout, cut by the fixed nonce and tag sizes.
 * Both feed the associated data before the body, as GCM requires, and both return nothing on
 * failure, never a partial result.
 */
#include "AesGcm.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace engine {
namespace {
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The deleter frees the context on every early return.
CipherContext NewContext() { return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

const unsigned char* Data(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
}  // namespace

AesGcm::Bytes AesGcm::NewKey() {
    Bytes key(kKeySize);
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return {};
    return key;
}

std::optional<AesGcm::Bytes> AesGcm::Seal(const Bytes& key, std::string_view plaintext, std::string_view associated) {
    if (key.size() != kKeySize) return std::nullopt;
    // GCM ciphertext is as long as its plaintext, so 5 bytes seal to 12 + 5 + 16 = 33.
    Bytes sealed(kNonceSize + plaintext.size() + kTagSize);
    unsigned char* nonce = sealed.data();
    unsigned char* body = nonce + kNonceSize;
    // The nonce must be new for each message: repeating one under the same key breaks GCM's
    // secrecy and its authentication.
    if (RAND_bytes(nonce, static_cast<int>(kNonceSize)) != 1) return std::nullopt;
    CipherContext ctx = NewContext();
    int length = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1) return std::nullopt;
    // A null output pointer tells OpenSSL that these bytes are associated data, to be
    // authenticated but not written.
    if (!associated.empty() &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &length, Data(associated), static_cast<int>(associated.size())) != 1) {
        return std::nullopt;
    }
    if (!plaintext.empty() &&
        EVP_EncryptUpdate(ctx.get(), body, &length, Data(plaintext), static_cast<int>(plaintext.size())) != 1) {
        return std::nullopt;
    }
    // GCM has no padding, so this writes no bytes; it completes the tag, which can only be fetched
    // afterwards.
    if (EVP_EncryptFinal_ex(ctx.get(), body + plaintext.size(), &length) != 1) return std::nullopt;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), body + plaintext.size()) !=
        1) {
        return std::nullopt;
    }
    return sealed;
}

std::optional<std::string> AesGcm::Open(const Bytes& key, const Bytes& sealed, std::string_view associated) {
    // The length check also keeps the subtraction for `bodySize` from wrapping. Exactly 28 bytes
    // is valid and opens to an empty string.
    if (key.size() != kKeySize || sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    const unsigned char* nonce = sealed.data();
    const unsigned char* body = nonce + kNonceSize;
    const std::size_t bodySize = sealed.size() - kNonceSize - kTagSize;
    Bytes tag(body + bodySize, body + bodySize + kTagSize);
    std::string plaintext(bodySize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plaintext.data());
    CipherContext ctx = NewContext();
    int length = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1) return std::nullopt;
    if (!associated.empty() &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &length, Data(associated), static_cast<int>(associated.size())) != 1) {
        return std::nullopt;
    }
    if (bodySize > 0 && EVP_DecryptUpdate(ctx.get(), out, &length, body, static_cast<int>(bodySize)) != 1) {
        return std::nullopt;
    }
    // The expected tag has to be in place before the final step, which compares it.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) != 1) {
        return std::nullopt;
    }
    // Until this succeeds the decrypted bytes are unverified, so they are returned only after it.
    if (EVP_DecryptFinal_ex(ctx.get(), out + bodySize, &length) != 1) return std::nullopt;
    return plaintext;
}

}  // namespace engine
