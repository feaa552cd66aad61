#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Hashes, ciphers and Base64. Keys, digests and cipher texts are raw bytes held in strings.
namespace ct::platform {

std::string Md5(std::string_view bytes);

/// Two-key Triple DES (16 bytes of key) in ECB mode with PKCS#7 padding. It obscures; do not trust it with secrets.
std::string TripleDesEncrypt(std::string_view key, std::string_view plain);
std::optional<std::string> TripleDesDecrypt(std::string_view key, std::string_view cipher);

constexpr size_t kSealKeySize = 32;

/// Encrypts and authenticates with AES-256-GCM. The result opens only with the same key and label, unaltered.
std::string Seal(std::string_view key, std::string_view label, std::string_view plain);
std::optional<std::string> Unseal(std::string_view key, std::string_view label, std::string_view sealed);

std::string Base64Encode(std::string_view bytes);
/// Blanks and line breaks are skipped. Empty if the rest is not padded Base64.
std::optional<std::string> Base64Decode(std::string_view text);

/// Unpredictable, unlike the game's dice.
std::string SecureRandomBytes(size_t count);

} // namespace ct::platform
