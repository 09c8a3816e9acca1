#pragma once

#include "Platform/Data/Crypto.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// Hides the content of saved files. The key and the initialisation vector follow from the password in
/// `LocalFileSettings` and the salt alone, so equal texts give equal cipher texts.
class RijndaelManagedEncryption {
public:
    /// Throws `std::invalid_argument` for an empty text or salt.
    static QString EncryptRijndael(const QString& text, const QString& salt);
    /// Throws `std::invalid_argument` for an empty text or salt, and `DataError` for a text that is damaged.
    static QString DecryptRijndael(const QString& cipherText, const QString& salt);

    static Crypto::Aes NewRijndaelManaged(const QString& salt);
    static bool IsBase64String(const QString& base64String);
};

} // namespace Vorlane
