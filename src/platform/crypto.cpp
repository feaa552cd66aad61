/*
 * Hashes, encrypts and encodes byte strings with OpenSSL. Both ciphers go through one helper
 * object that handles a single message: it is keyed on construction, then given the label and
 * expected tag where there are any, and then run. An encryption's tag can be read only after the
 * run. Missing algorithms and wrong key sizes throw, while input that cannot be decrypted or
 * decoded gives an empty optional.
 */
#include "platform/crypto.h"

#include "platform/desktop/owned.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace ct::platform {
namespace {

constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

int Length(std::string_view text)
{
    return static_cast<int>(text.size());
}

/// One message through one cipher.
class Cipher {
public:
    enum Direction { Decrypt, Encrypt };

    Cipher(const EVP_CIPHER* kind, Direction direction, std::string_view key, std::string_view nonce = {})
    {
        // OpenSSL gets a bare pointer and reads as many bytes as the cipher needs, so a shorter
        // key would be read past its end.
        if (Length(key) != EVP_CIPHER_get_key_length(kind))
            throw std::invalid_argument("a cipher key of the wrong length");
        if (!EVP_CipherInit_ex(context.get(), kind, nullptr, Bytes(key), Bytes(nonce), direction))
            throw std::runtime_error("a cipher is not available");
    }

    // Must come before Run. The null output tells OpenSSL that these bytes are authenticated but
    // not encrypted.
    void Authenticate(std::string_view label)
    {
        int written = 0;
        if (!label.empty())
            EVP_CipherUpdate(context.get(), nullptr, &written, Bytes(label), Length(label));
    }

    void ExpectTag(std::string tag) { EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, kTagSize, tag.data()); }

    std::string Tag()
    {
        std::string tag(kTagSize, '\0');
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, kTagSize, tag.data());
        return tag;
    }

    std::optional<std::string> Run(std::string_view input)
    {
        // Padding can add up to a block: 8 plain bytes under Triple DES become 16.
        std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int body = 0;
        int tail = 0;
        if (!input.empty() && !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), Length(input)))
            return {};
        // Here decryption finds out about bad padding or a tag that does not match, so the output
        // is handed out only after this succeeds.
        if (!EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail))
            return {};
        output.resize(static_cast<size_t>(body + tail));
        return output;
    }

private:
    Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context{EVP_CIPHER_CTX_new()};
};

} // namespace

std::string Md5(std::string_view bytes)
{
    std::string digest(16, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Buffer(digest), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return digest;
}

std::string TripleDesEncrypt(std::string_view key, std::string_view plain)
{
    return Cipher(EVP_des_ede_ecb(), Cipher::Encrypt, key).Run(plain).value();
}

std::optional<std::string> TripleDesDecrypt(std::string_view key, std::string_view cipher)
{
    return Cipher(EVP_des_ede_ecb(), Cipher::Decrypt, key).Run(cipher);
}

std::string Seal(std::string_view key, std::string_view label, std::string_view plain)
{
    // GCM must not see the same nonce twice under one key, so a new one is drawn and stored with
    // the message.
    const std::string nonce = SecureRandomBytes(kNonceSize);
    Cipher cipher(EVP_aes_256_gcm(), Cipher::Encrypt, key, nonce);
    cipher.Authenticate(label);
    const std::string body = cipher.Run(plain).value();
    // The layout is nonce, tag, body: 5 plain bytes give 12 + 16 + 5 = 33.
    return nonce + cipher.Tag() + body;
}

std::optional<std::string> Unseal(std::string_view key, std::string_view label, std::string_view sealed)
{
    if (sealed.size() < kNonceSize + kTagSize)
        return {};
    Cipher cipher(EVP_aes_256_gcm(), Cipher::Decrypt, key, sealed.substr(0, kNonceSize));
    cipher.Authenticate(label);
    cipher.ExpectTag(std::string(sealed.substr(kNonceSize, kTagSize)));
    return cipher.Run(sealed.substr(kNonceSize + kTagSize));
}

std::string Base64Encode(std::string_view bytes)
{
    // One byte extra for the zero that EVP_EncodeBlock appends: 4 bytes need 8 characters and a
    // buffer of 9.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<size_t>(EVP_EncodeBlock(Buffer(text), Bytes(bytes), Length(bytes))));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text)
{
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const size_t padding = packed.size() - std::min(packed.find('='), packed.size());
    if (packed.size() % 4 != 0 || padding > 2 || !packed.ends_with(std::string(padding, '=')))
        return {};

    std::string bytes(packed.size() / 4 * 3, '\0');
    // EVP_DecodeBlock counts padding as zero bytes, so "QQ==" decodes to 3 bytes, of which the
    // last 2 are cut off.
    if (EVP_DecodeBlock(Buffer(bytes), Bytes(packed), Length(packed)) != Length(bytes))
        return {};
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string SecureRandomBytes(size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(Buffer(bytes), Length(bytes)) != 1)
        throw std::runtime_error("the system gives no random bytes");
    return bytes;
}

} // namespace ct::platform
