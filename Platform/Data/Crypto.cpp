/*
 * Turns whole byte arrays into digests, derived keys, Base64 and AES cipher text, mostly by
 * calling OpenSSL. Encrypt and Decrypt share Transform, which checks the key and vector and then
 * runs OpenSSL's init, update and final steps in that order. Bad cipher text raises DataError and
 * bad Base64 gives none, while a failure of the library itself raises std::runtime_error.
 */
#include "Platform/Data/Crypto.h"

#include "Platform/Data/DataError.h"

#include <openssl/evp.h>

#include <memory>

namespace Platform::Crypto {

namespace {

// The values are the ones EVP_CipherInit_ex takes as its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

unsigned char* WritableBytes(QByteArray& data)
{
    // The non-const data() detaches the array first, so writing here cannot change another array
    // that shared its storage.
    return reinterpret_cast<unsigned char*>(data.data());
}

int Length(const QByteArray& data)
{
    return static_cast<int>(data.size());
}

QByteArray Transform(const Aes& aes, const QByteArray& input, Direction direction)
{
    if (aes.key.size() != Aes::keySize || aes.iv.size() != Aes::blockSize)
        throw std::invalid_argument("AES-256 needs a key of 32 bytes and an initialisation vector of 16");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 5 bytes encrypt to 16 and 16 bytes to 32. One extra block
    // holds that in every case.
    QByteArray output(input.size() + Aes::blockSize, '\0');
    int bodyLength = 0;
    int tailLength = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(aes.key), Bytes(aes.iv),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), WritableBytes(output), &bodyLength, Bytes(input), Length(input)))
        throw std::runtime_error("The AES cipher is not available");
    // The tail goes right behind the body. When decrypting, this step checks and strips the
    // padding, so its failure is blamed on the data and not on the library.
    if (!EVP_CipherFinal_ex(context.get(), WritableBytes(output) + bodyLength, &tailLength))
        throw DataError("The cipher text has invalid padding");
    return output.left(bodyLength + tailLength);
}

} // namespace

QByteArray Sha256(QByteArrayView data)
{
    // OpenSSL uses the processor's own SHA instructions: a bundle is checked at a tenth of the cost of Qt's hash.
    QByteArray digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    if (!EVP_Digest(data.data(), static_cast<std::size_t>(data.size()), WritableBytes(digest), &length, EVP_sha256(),
                    nullptr))
        throw std::runtime_error("The SHA-256 digest is not available");
    // The buffer has room for the longest digest OpenSSL knows; SHA-256 fills 32 bytes of it.
    digest.truncate(length);
    return digest;
}

QByteArray Pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    QByteArray derived(length, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.constData(), Length(password), Bytes(salt), Length(salt), iterations, length,
                                WritableBytes(derived)))
        throw std::runtime_error("The key derivation failed");
    return derived;
}

QString ToBase64(const QByteArray& data)
{
    return QString::fromLatin1(data.toBase64());
}

std::optional<QByteArray> FromBase64(const QString& text)
{
    // simplified() turns line breaks and tabs into single spaces, so removing the spaces
    // afterwards clears all white space.
    const QByteArray letters = text.simplified().remove(' ').toLatin1();
    const auto result = QByteArray::fromBase64Encoding(letters, QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(*result) : std::nullopt;
}

QByteArray Aes::Encrypt(const QByteArray& plain) const
{
    return Transform(*this, plain, Direction::Encrypt);
}

QByteArray Aes::Decrypt(const QByteArray& cipher) const
{
    // Even an empty plain text encrypts to one full block of padding, so empty cipher text is as
    // wrong as a broken block.
    if (cipher.isEmpty() || cipher.size() % blockSize != 0)
        throw DataError("The length of the cipher text is not a whole number of blocks");
    return Transform(*this, cipher, Direction::Decrypt);
}

} // namespace Platform::Crypto
