#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Platform::Crypto {

QByteArray Sha256(QByteArrayView data);

/// PBKDF2 (RFC 2898) with HMAC-SHA1.
QByteArray Pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations, int length);

QString ToBase64(const QByteArray& data);
/// Ignores white space. None for any other text that is not standard Base64.
std::optional<QByteArray> FromBase64(const QString& text);

/// AES-256 in CBC mode with PKCS#7 padding. It hides data but does not prove that it is unchanged.
struct Aes {
    static constexpr int keySize = 32;
    static constexpr int blockSize = 16;

    QByteArray key;
    QByteArray iv;

    QByteArray Encrypt(const QByteArray& plain) const;
    /// Throws `DataError` when the length or the padding is wrong, as it mostly is under another key.
    QByteArray Decrypt(const QByteArray& cipher) const;
};

} // namespace Platform::Crypto
