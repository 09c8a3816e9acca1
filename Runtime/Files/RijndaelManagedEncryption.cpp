/*
 * Encrypts text to Base64 and back with AES. Both directions build the cipher from the settings'
 * password and the caller's salt, and the derived bytes are cached for the run, so a pair pays for
 * the slow derivation on its first use. Decrypting checks the Base64 form before a key is derived.
 */
#include "Runtime/Files/RijndaelManagedEncryption.h"

#include "Platform/Data/DataError.h"
#include "Platform/Engine/PerRun.h"
#include "Runtime/Files/LocalFileSettings.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <map>

namespace Vorlane {

namespace {

// Saved files depend on this count: another value gives another key, and what was written before
// no longer deciphers.
constexpr int keyIterations = 1000;

/// Deriving a key is slow by design, and a game is saved again and again.
struct DerivedKeys {
    std::map<std::pair<QString, QString>, QByteArray> byPasswordAndSalt;
};

void RequireText(const QString& argument, const std::string& name)
{
    if (argument.isEmpty())
        throw std::invalid_argument("The argument " + name + " must not be empty");
}

} // namespace

QString RijndaelManagedEncryption::EncryptRijndael(const QString& text, const QString& salt)
{
    RequireText(text, "text");
    return Crypto::ToBase64(NewRijndaelManaged(salt).Encrypt(text.toUtf8()));
}

QString RijndaelManagedEncryption::DecryptRijndael(const QString& cipherText, const QString& salt)
{
    RequireText(cipherText, "cipherText");
    const std::optional<QByteArray> cipher = Crypto::FromBase64(cipherText);
    if (!IsBase64String(cipherText) || !cipher)
        throw DataError("The cipherText input parameter is not base64 encoded");
    const QByteArray plain = NewRijndaelManaged(salt).Decrypt(*cipher);
    return QStringDecoder(QStringDecoder::Utf8)(plain);
}

Crypto::Aes RijndaelManagedEncryption::NewRijndaelManaged(const QString& salt)
{
    using Crypto::Aes;
    RequireText(salt, "salt");
    const QString& password = LocalFileSettings::instance().Inputkey;
    // The lookup adds an empty entry for a new pair, and the reference lets the derivation fill it
    // in place.
    QByteArray& derived = PerRun<DerivedKeys>().byPasswordAndSalt[{password, salt}];
    if (derived.isEmpty())
        derived = Crypto::Pbkdf2(password.toUtf8(), salt.toLatin1(), keyIterations, Aes::keySize + Aes::blockSize);
    // One derived block serves both: its first keySize bytes are the key, the rest the vector.
    return {.key = derived.left(Aes::keySize), .iv = derived.mid(Aes::keySize)};
}

bool RijndaelManagedEncryption::IsBase64String(const QString& base64String)
{
    static const QRegularExpression form(R"(^[a-zA-Z0-9\+/]*={0,3}$)");
    constexpr int groupSize = 4;
    const QString text = base64String.trimmed();
    // QUI= has four characters and passes; QUI has three and fails. An empty text passes too, so
    // DecryptRijndael rejects it beforehand.
    return text.size() % groupSize == 0 && text.contains(form);
}

} // namespace Vorlane
