#pragma once

#include <QByteArray>
#include <QString>

#include <openssl/types.h>

#include <memory>
#include <optional>

// Peer-compatibility ciphers. These forms are fixed by our peers and must not
// change: the LAN pairing between host and extension devices uses AES-256 in
// ECB mode under a text key zero-padded to 32 bytes; the push channel uses an
// AES-128 session key in CBC mode with the key itself as the IV, and RSA
// PKCS#1 v1.5 blocks for its login message. They are weaker than what new
// code should pick; nothing outside these peer links may use them.
//
// Every operation gives std::nullopt (or a null pointer) on failure and never
// a partial result.

// AES-256-ECB with PKCS#7 padding. Key bytes: the key text's UTF-8 bytes
// followed by zero bytes up to 32. An empty key, or one longer than 32 bytes,
// fails.
std::optional<QByteArray> AES256EncryptWithKey(const QByteArray& data, const QString& key);
// AES256EncryptWithKey, then base64 of the cipher bytes as ASCII bytes.
std::optional<QByteArray> AES256EncryptForDataWithKey(const QByteArray& data, const QString& key);
// AES256EncryptWithKey, then base64 of the cipher bytes; null on failure.
QString AES256EncryptForStringWithKey(const QByteArray& data, const QString& key);
std::optional<QByteArray> AES256DecryptWithKey(const QByteArray& data, const QString& key);
// `data` holds base64 text (strict: no line breaks or other characters);
// decoded, then AES256DecryptWithKey.
std::optional<QByteArray> AESDecryptForJsonstringWithKeyString(const QByteArray& data, const QString& key);

class VQEncryptUtil {
public:
    // An imported RSA public key; released when the last copy goes.
    using KeyRef = std::shared_ptr<EVP_PKEY>;

    // Tag under which the one current public key is kept.
    static constexpr const char* kPublicKeyTag = "RSAUtil_PubKey";

    // 16 bytes from the cryptographic random generator: the push channel's session key.
    static QByteArray random128BitAESKey();

    // AES-128-CBC with PKCS#7 padding; key and IV are both the first 16 bytes of
    // `keyData` (zero-filled when shorter). Empty key data fails.
    static std::optional<QByteArray> AES128Encrypt(const QByteArray& data, const QByteArray& keyData);
    static std::optional<QByteArray> AES128Decrypt(const QByteArray& data, const QByteArray& keyData);

    // Imports `publicKey` and encrypts `data` with it in PKCS#1 v1.5 blocks.
    // Nothing when `data` is null or `publicKey` null or empty.
    static std::optional<QByteArray> encryptData(const QByteArray& data, const QString& publicKey);

    // Imports a base64 X.509 SubjectPublicKeyInfo of an RSA key (with or without
    // the PEM marker lines, on one line or wrapped) as the one current public
    // key, replacing the previous one. Null when it is not such a key; the
    // previous key is gone either way.
    static KeyRef addPublicKey(const QString& publicKey);

    // The PKCS#1 RSAPublicKey inside a DER SubjectPublicKeyInfo of an RSA key.
    static std::optional<QByteArray> stripPublicKeyHeader(const QByteArray& subjectPublicKeyInfo);

    // RSA encryption in chunks of (block size - 11) bytes, one PKCS#1 v1.5 block
    // per chunk, appended in order. Empty input gives empty output. Takes its
    // own copy of the key reference and drops it when done.
    static std::optional<QByteArray> encryptData(const QByteArray& data, KeyRef withKeyRef);

    // The current imported key (null before the first import or after a failed one).
    static KeyRef currentPublicKey();
};
