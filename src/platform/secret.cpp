#include "platform/secret.h"

#include "base/files.h"
#include "platform/desktop/desktop.h"

#include <sodium.h>

#include <filesystem>

namespace zv {

namespace {

// A sealed text is this mark and the Base64 of the nonce and the box.
constexpr std::string_view sealed_mark = "$sealed$";
constexpr int base64_variant = sodium_base64_VARIANT_ORIGINAL;
constexpr std::size_t nonce_size = crypto_secretbox_NONCEBYTES;
constexpr std::size_t sealing_overhead = nonce_size + crypto_secretbox_MACBYTES;
constexpr const char* key_file_name = "secret.key";

enum class missing_key { fail, create };

unsigned char* bytes_of(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> user_key(missing_key when_missing) {
    const auto folder = create_user_folder();
    if (!folder || sodium_init() < 0) {
        return std::nullopt;
    }
    const std::string path = std::filesystem::path(*folder) / key_file_name;
    if (auto key = read_file(path); key && key->size() == crypto_secretbox_KEYBYTES) {
        return key;
    }
    if (when_missing == missing_key::fail) {
        return std::nullopt;
    }
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(bytes_of(key));
    return write_file_atomically(path, key, file_access::owner_only) ? std::optional(key) : std::nullopt;
}

std::string to_base64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), base64_variant), '\0');
    return sodium_bin2base64(text.data(), text.size(), bytes_of(bytes), bytes.size(), base64_variant);
}

// Empty when the text is no Base64.
std::string from_base64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    const int failure = sodium_base642bin(bytes_of(bytes), bytes.size(), text.data(), text.size(), nullptr,
                                          &size, nullptr, base64_variant);
    bytes.resize(failure == 0 ? size : 0);
    return bytes;
}

} // namespace

std::optional<std::string> seal_secret(std::string_view secret) {
    const auto key = user_key(missing_key::create);
    if (!key) {
        return std::nullopt;
    }
    std::string sealed(sealing_overhead + secret.size(), '\0');
    unsigned char* nonce = bytes_of(sealed);
    randombytes_buf(nonce, nonce_size);
    crypto_secretbox_easy(nonce + nonce_size, bytes_of(secret), secret.size(), nonce, bytes_of(*key));
    return std::string(sealed_mark) + to_base64(sealed);
}

bool is_sealed_secret(std::string_view text) {
    return text.starts_with(sealed_mark);
}

std::optional<std::string> unseal_secret(std::string_view sealed) {
    const auto key = user_key(missing_key::fail);
    if (!key || !is_sealed_secret(sealed)) {
        return std::nullopt;
    }
    const std::string bytes = from_base64(sealed.substr(sealed_mark.size()));
    if (bytes.size() < sealing_overhead) {
        return std::nullopt;
    }
    std::string secret(bytes.size() - sealing_overhead, '\0');
    const unsigned char* nonce = bytes_of(bytes);
    const int failure = crypto_secretbox_open_easy(bytes_of(secret), nonce + nonce_size,
                                                   bytes.size() - nonce_size, nonce, bytes_of(*key));
    return failure == 0 ? std::optional(secret) : std::nullopt;
}

} // namespace zv
