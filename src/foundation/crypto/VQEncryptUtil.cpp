#include "foundation/crypto/VQEncryptUtil.h"

#include "foundation/crypto/SecureRandom.h"
#include "foundation/crypto/StringDigests.h"

#include <QtDebug>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <climits>
#include <cstring>
#include <mutex>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcEncryptUtil, "ledrix.foundation.crypto")

namespace vqencryptutil_detail {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

// Key material on the stack, wiped when it goes out of scope.
template <std::size_t N>
struct KeyBytes {
    unsigned char bytes[N] = {};
    ~KeyBytes() { OPENSSL_cleanse(bytes, N); }
};

std::optional<QByteArray> runCipher(const EVP_CIPHER* cipher, const unsigned char* key, const unsigned char* iv,
                                    const QByteArray& input, bool encrypt)
{
    if (input.size() > INT_MAX - 32)
        return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, key, iv, encrypt ? 1 : 0, nullptr) != 1)
        return std::nullopt;
    // PKCS#7 padding is the EVP default.
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(input.constData()),
                         int(input.size()))
            != 1
        || EVP_CipherFinal_ex(ctx.get(), out + written, &finalWritten) != 1) {
        OPENSSL_cleanse(output.data(), size_t(output.size()));
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(written + finalWritten);
    return output;
}

// The 32 key bytes of a pairing key text; false for a key that cannot be one.
bool aes256Key(const QString& keyText, KeyBytes<32>& key)
{
    const QByteArray utf8 = keyText.toUtf8();
    if (utf8.isEmpty() || utf8.size() > 32)
        return false;
    std::memcpy(key.bytes, utf8.constData(), size_t(utf8.size()));
    return true;
}

bool aes128Key(const QByteArray& keyData, KeyBytes<16>& key)
{
    if (keyData.isEmpty())
        return false;
    std::memcpy(key.bytes, keyData.constData(), size_t(qMin<qsizetype>(keyData.size(), 16)));
    return true;
}

std::optional<QByteArray> aes128(const QByteArray& data, const QByteArray& keyData, bool encrypt)
{
    KeyBytes<16> key;
    if (!aes128Key(keyData, key))
        return std::nullopt;
    // The IV is the key itself: fixed by the push server.
    return runCipher(EVP_aes_128_cbc(), key.bytes, key.bytes, data, encrypt);
}

struct PublicKeyStore {
    std::mutex mutex;
    VQEncryptUtil::KeyRef current;
};

PublicKeyStore& publicKeyStore()
{
    static PublicKeyStore store;
    return store;
}

VQEncryptUtil::KeyRef decodePkcs1PublicKey(const QByteArray& pkcs1)
{
    const auto* p = reinterpret_cast<const unsigned char*>(pkcs1.constData());
    EVP_PKEY* key = d2i_PublicKey(EVP_PKEY_RSA, nullptr, &p, long(pkcs1.size()));
    if (!key) {
        ERR_clear_error();
        return nullptr;
    }
    return VQEncryptUtil::KeyRef(key, EVP_PKEY_free);
}

const char kPemBegin[] = "-----BEGIN PUBLIC KEY-----";
const char kPemEnd[] = "-----END PUBLIC KEY-----";

} // namespace vqencryptutil_detail

std::optional<QByteArray> AES256EncryptWithKey(const QByteArray& data, const QString& key)
{
    vqencryptutil_detail::KeyBytes<32> keyBytes;
    if (!vqencryptutil_detail::aes256Key(key, keyBytes))
        return std::nullopt;
    // ECB under a text key: fixed by the pairing peers.
    return vqencryptutil_detail::runCipher(EVP_aes_256_ecb(), keyBytes.bytes, nullptr, data, true);
}

std::optional<QByteArray> AES256EncryptForDataWithKey(const QByteArray& data, const QString& key)
{
    const std::optional<QByteArray> cipher = AES256EncryptWithKey(data, key);
    if (!cipher)
        return std::nullopt;
    return cipher->toBase64();
}

QString AES256EncryptForStringWithKey(const QByteArray& data, const QString& key)
{
    const std::optional<QByteArray> cipher = AES256EncryptWithKey(data, key);
    if (!cipher)
        return QString();
    return QString::fromLatin1(cipher->toBase64());
}

std::optional<QByteArray> AES256DecryptWithKey(const QByteArray& data, const QString& key)
{
    vqencryptutil_detail::KeyBytes<32> keyBytes;
    if (!vqencryptutil_detail::aes256Key(key, keyBytes))
        return std::nullopt;
    return vqencryptutil_detail::runCipher(EVP_aes_256_ecb(), keyBytes.bytes, nullptr, data, false);
}

std::optional<QByteArray> AESDecryptForJsonstringWithKeyString(const QByteArray& data, const QString& key)
{
    const std::optional<QByteArray> cipher = decodeBase64Strict(data);
    if (!cipher)
        return std::nullopt;
    return AES256DecryptWithKey(*cipher, key);
}

QByteArray VQEncryptUtil::random128BitAESKey()
{
    return secureRandomBytes(16);
}

std::optional<QByteArray> VQEncryptUtil::AES128Encrypt(const QByteArray& data, const QByteArray& keyData)
{
    return vqencryptutil_detail::aes128(data, keyData, true);
}

std::optional<QByteArray> VQEncryptUtil::AES128Decrypt(const QByteArray& data, const QByteArray& keyData)
{
    return vqencryptutil_detail::aes128(data, keyData, false);
}

std::optional<QByteArray> VQEncryptUtil::encryptData(const QByteArray& data, const QString& publicKey)
{
    if (data.isNull() || publicKey.isEmpty())
        return std::nullopt;
    KeyRef key = addPublicKey(publicKey);
    if (!key)
        return std::nullopt;
    return encryptData(data, std::move(key));
}

VQEncryptUtil::KeyRef VQEncryptUtil::addPublicKey(const QString& publicKey)
{
    QString text = publicKey;
    const qsizetype begin = text.indexOf(QLatin1String(vqencryptutil_detail::kPemBegin));
    const qsizetype end = text.indexOf(QLatin1String(vqencryptutil_detail::kPemEnd));
    if (begin >= 0 && end >= 0) {
        const qsizetype from = begin + qsizetype(sizeof vqencryptutil_detail::kPemBegin) - 1;
        text = end > from ? text.mid(from, end - from) : QString();
    }
    text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char('\t')).remove(QLatin1Char(' '));
    // Characters outside the alphabet are skipped, as the key's sender expects.
    const QByteArray der = QByteArray::fromBase64(text.toLatin1());
    const std::optional<QByteArray> pkcs1 = stripPublicKeyHeader(der);

    auto& store = vqencryptutil_detail::publicKeyStore();
    const std::lock_guard lock(store.mutex);
    store.current.reset();
    if (!pkcs1 || pkcs1->isEmpty())
        return nullptr;
    store.current = vqencryptutil_detail::decodePkcs1PublicKey(*pkcs1);
    return store.current;
}

std::optional<QByteArray> VQEncryptUtil::stripPublicKeyHeader(const QByteArray& subjectPublicKeyInfo)
{
    static const unsigned char rsaAlgorithm[15] = {0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86,
                                                   0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00};
    const auto* b = reinterpret_cast<const unsigned char*>(subjectPublicKeyInfo.constData());
    const qsizetype size = subjectPublicKeyInfo.size();
    if (size < 2 || b[0] != 0x30)
        return std::nullopt;
    // Outer SEQUENCE length, short or long form.
    qsizetype index = b[1] > 0x80 ? qsizetype(b[1] - 0x80) + 2 : 2;
    if (index + qsizetype(sizeof rsaAlgorithm) + 2 > size)
        return std::nullopt;
    if (std::memcmp(b + index, rsaAlgorithm, sizeof rsaAlgorithm) != 0)
        return std::nullopt;
    index += qsizetype(sizeof rsaAlgorithm);
    if (b[index++] != 0x03) // BIT STRING
        return std::nullopt;
    const unsigned char length = b[index++];
    if (length > 0x80)
        index += qsizetype(length - 0x80);
    if (index >= size || b[index++] != 0x00) // no unused bits
        return std::nullopt;
    return subjectPublicKeyInfo.mid(index);
}

std::optional<QByteArray> VQEncryptUtil::encryptData(const QByteArray& data, KeyRef withKeyRef)
{
    const KeyRef key = std::move(withKeyRef);
    if (!key)
        return std::nullopt;
    const int blockSize = EVP_PKEY_get_size(key.get());
    const int chunkSize = blockSize - 11;
    if (chunkSize <= 0)
        return std::nullopt;

    vqencryptutil_detail::PkeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr), EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1
        || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1) {
        qCWarning(lcEncryptUtil, "SecKeyEncrypt fail. Error Code: %d", int(ERR_get_error() & INT_MAX));
        ERR_clear_error();
        return std::nullopt;
    }

    QByteArray output;
    output.reserve((data.size() / chunkSize + 1) * blockSize);
    QByteArray block(blockSize, Qt::Uninitialized);
    for (qsizetype offset = 0; offset < data.size(); offset += chunkSize) {
        const qsizetype length = qMin<qsizetype>(chunkSize, data.size() - offset);
        size_t outLength = size_t(blockSize);
        if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(block.data()), &outLength,
                             reinterpret_cast<const unsigned char*>(data.constData() + offset), size_t(length))
            != 1) {
            qCWarning(lcEncryptUtil, "SecKeyEncrypt fail. Error Code: %d", int(ERR_get_error() & INT_MAX));
            ERR_clear_error();
            return std::nullopt;
        }
        output.append(block.constData(), qsizetype(outLength));
    }
    return output;
}

VQEncryptUtil::KeyRef VQEncryptUtil::currentPublicKey()
{
    auto& store = vqencryptutil_detail::publicKeyStore();
    const std::lock_guard lock(store.mutex);
    return store.current;
}
