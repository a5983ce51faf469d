#include "foundation/crypto/StringDigests.h"
#include "foundation/crypto/VQEncryptUtil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

namespace crypto_test_detail {

using Pkey = std::shared_ptr<EVP_PKEY>;

Pkey makeRsaKey(unsigned bits)
{
    return Pkey(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(bits)), EVP_PKEY_free);
}

QByteArray subjectPublicKeyInfo(const Pkey& key)
{
    unsigned char* der = nullptr;
    const int length = i2d_PUBKEY(key.get(), &der);
    QByteArray bytes(reinterpret_cast<const char*>(der), length);
    OPENSSL_free(der);
    return bytes;
}

QByteArray pkcs1PublicKey(const Pkey& key)
{
    unsigned char* der = nullptr;
    const int length = i2d_PublicKey(key.get(), &der);
    QByteArray bytes(reinterpret_cast<const char*>(der), length);
    OPENSSL_free(der);
    return bytes;
}

QString pemPublicKey(const Pkey& key)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_PUBKEY(bio.get(), key.get());
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return QString::fromLatin1(data, length);
}

QByteArray rsaDecryptBlocks(const Pkey& privateKey, const QByteArray& blocks)
{
    const int blockSize = EVP_PKEY_get_size(privateKey.get());
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
        EVP_PKEY_CTX_new_from_pkey(nullptr, privateKey.get(), nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY_decrypt_init(ctx.get());
    EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING);
    QByteArray plain;
    for (qsizetype offset = 0; offset < blocks.size(); offset += blockSize) {
        QByteArray out(blockSize, '\0');
        size_t outLength = size_t(blockSize);
        if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &outLength,
                             reinterpret_cast<const unsigned char*>(blocks.constData() + offset), size_t(blockSize))
            != 1)
            return QByteArray("<decrypt failed>");
        plain += out.left(qsizetype(outLength));
    }
    return plain;
}

QByteArray patterned(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(i * 7 + 3);
    return bytes;
}

// Decrypts `cipher` with the openssl command-line tool; the result, or a null array.
QByteArray opensslDecrypt(const QStringList& cipherArgs, const QByteArray& cipher)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("cipher.bin"));
    const QString out = dir.filePath(QStringLiteral("plain.bin"));
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(cipher) != cipher.size())
        return QByteArray();
    file.close();
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  QStringList{QStringLiteral("enc"), QStringLiteral("-d")} + cipherArgs
                      + QStringList{QStringLiteral("-in"), in, QStringLiteral("-out"), out});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        ADD_FAILURE() << openssl.readAllStandardError().toStdString();
        return QByteArray();
    }
    QFile result(out);
    if (!result.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray plain = result.readAll();
    if (plain.isNull())
        plain = QByteArray("", 0);
    return plain;
}

QByteArray opt(const std::optional<QByteArray>& value)
{
    return value ? *value : QByteArray("<nothing>");
}


TEST(Digest, HexDigestsOfTexts)
{
    struct Case {
        const char* what;
        QString actual;
        QString expected; // null: nothing
    } cases[] = {
        {"md5 abc", stringFromMD5("abc"), "900150983CD24FB0D6963F7D28E17F72"},
        {"md5 utf-8", stringFromMD5(QStringLiteral("中文")), "A7BAC2239FCDCB3A067903D8077C4A07"},
        {"md5 stops at zero", stringFromMD5(QString::fromUtf8("a\0b", 3)), "0CC175B9C0F1B6A831C399E269772661"},
        {"md5 empty", stringFromMD5(""), QString()},
        {"md5 absent", stringFromMD5(QString()), QString()},
        {"sha1 empty", stringFromSHA1(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"sha1 abc", stringFromSHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"sha1 utf-8", stringFromSHA1(QStringLiteral("中文")), "7be2d2d20c106eee0836c9bc2b939890a78e8fb3"},
        {"sha1 absent", stringFromSHA1(QString()), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
        EXPECT_EQ(c.actual.isNull(), c.expected.isNull()) << c.what;
    }
}

TEST(Digest, Base64DecodeIsStrict)
{
    struct Case {
        const char* in;
        QString expected; // null: nothing
    } cases[] = {
        {"YWJj", "abc"},
        {"5Lit5paH", QStringLiteral("中文")},
        {"YWI=", "ab"},
        {"YWI", "ab"},          // padding may be left out
        {"", ""},
        {"YWJ", QString()},     // leftover bits not zero
        {"Y", QString()},       // a lone character makes no byte
        {"YW\nJj", QString()},  // line break
        {"YW Jj", QString()},
        {"YWI==", QString()},   // more padding than the quantum has room for
        {"YQ==YQ==", QString()},
        {"/w==", QString()},    // 0xFF is not UTF-8
    };
    for (const auto& c : cases) {
        const QString actual = base64decode(QString::fromLatin1(c.in));
        EXPECT_EQ(actual, c.expected) << c.in;
        EXPECT_EQ(actual.isNull(), c.expected.isNull()) << c.in;
    }
    EXPECT_TRUE(base64decode(QString()).isNull());
}

TEST(PeerCipher, Aes256EcbLengthsAndRoundTrips)
{
    const QString key = QStringLiteral("00000000000000000000000000123456");
    struct Case {
        int length;
        int cipherLength;
    } cases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {33, 48}};
    for (const Case& c : cases) {
        const QByteArray plain = patterned(c.length);
        const std::optional<QByteArray> cipher = AES256EncryptWithKey(plain, key);
        ASSERT_TRUE(cipher) << c.length;
        EXPECT_EQ(cipher->size(), c.cipherLength) << c.length;
        EXPECT_EQ(opt(AES256DecryptWithKey(*cipher, key)), plain) << c.length;
        // The base64 forms carry the same bytes and come back through the JSON path.
        const std::optional<QByteArray> base64 = AES256EncryptForDataWithKey(plain, key);
        ASSERT_TRUE(base64);
        EXPECT_EQ(*base64, cipher->toBase64());
        EXPECT_EQ(AES256EncryptForStringWithKey(plain, key), QString::fromLatin1(*base64));
        EXPECT_EQ(opt(AESDecryptForJsonstringWithKeyString(*base64, key)), plain) << c.length;
    }
}

TEST(PeerCipher, Aes256FailuresGiveNothing)
{
    const QString key = QStringLiteral("123456");
    const QByteArray cipher = *AES256EncryptWithKey(patterned(40), key);
    EXPECT_FALSE(AES256DecryptWithKey(cipher.left(cipher.size() - 1), key));
    EXPECT_FALSE(AES256DecryptWithKey(QByteArray(), key));
    // A line break inside the base64 text is refused, not skipped.
    QByteArray broken = cipher.toBase64();
    broken.insert(8, '\n');
    EXPECT_FALSE(AESDecryptForJsonstringWithKeyString(broken, key));
    EXPECT_FALSE(AESDecryptForJsonstringWithKeyString("not base64!", key));
    // No key, or more key than AES-256 holds, is refused rather than guessed at.
    EXPECT_FALSE(AES256EncryptWithKey("data", QString()));
    EXPECT_FALSE(AES256EncryptWithKey("data", QString(33, QLatin1Char('k'))));
    EXPECT_TRUE(AES256EncryptForStringWithKey("data", QString()).isNull());
}

TEST(PeerCipher, Aes128CbcRoundTripsAndZeroFillsShortKeys)
{
    const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    for (int length : {0, 5, 16, 300}) {
        const QByteArray plain = patterned(length);
        const std::optional<QByteArray> cipher = VQEncryptUtil::AES128Encrypt(plain, key);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16);
        EXPECT_EQ(opt(VQEncryptUtil::AES128Decrypt(*cipher, key)), plain);
    }
    const QByteArray plain("session body");
    EXPECT_EQ(opt(VQEncryptUtil::AES128Encrypt(plain, "abc")),
              opt(VQEncryptUtil::AES128Encrypt(plain, QByteArray("abc") + QByteArray(13, '\0'))));
    EXPECT_EQ(opt(VQEncryptUtil::AES128Encrypt(plain, key + "ignored")), opt(VQEncryptUtil::AES128Encrypt(plain, key)));
    EXPECT_FALSE(VQEncryptUtil::AES128Encrypt(plain, QByteArray()));
    EXPECT_FALSE(VQEncryptUtil::AES128Decrypt(QByteArray(15, 'x'), key));

    const QByteArray sessionKey = VQEncryptUtil::random128BitAESKey();
    EXPECT_EQ(sessionKey.size(), 16);
    EXPECT_NE(sessionKey, VQEncryptUtil::random128BitAESKey());
}

TEST(PeerCipher, OpensslToolReadsBothAesForms)
{
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        GTEST_SKIP() << "openssl command-line tool not installed";
    const QByteArray plain = QStringLiteral("{\"cmd\":100,\"name\":\"收银台\"}").toUtf8() + patterned(50);

    const QByteArray sessionKey = VQEncryptUtil::random128BitAESKey();
    const QString keyHex = QString::fromLatin1(sessionKey.toHex());
    const std::optional<QByteArray> cbc = VQEncryptUtil::AES128Encrypt(plain, sessionKey);
    ASSERT_TRUE(cbc);
    EXPECT_EQ(opensslDecrypt({"-aes-128-cbc", "-K", keyHex, "-iv", keyHex}, *cbc), plain);

    // The pairing key text, zero-padded to 32 bytes.
    const std::optional<QByteArray> ecb = AES256EncryptWithKey(plain, QStringLiteral("4711"));
    ASSERT_TRUE(ecb);
    const QString paddedHex = QString::fromLatin1(QByteArray(QByteArray("4711") + QByteArray(28, '\0')).toHex());
    EXPECT_EQ(opensslDecrypt({"-aes-256-ecb", "-K", paddedHex}, *ecb), plain);
}

TEST(PeerCipher, StripsSubjectPublicKeyInfoInEveryLengthForm)
{
    // 512 bits: short outer length; 1024: 0x81 and one byte; 2048: 0x82 and two.
    const struct {
        unsigned bits;
        unsigned char lengthByte;
    } forms[] = {{512, 0x5C}, {1024, 0x81}, {2048, 0x82}};
    for (const auto& form : forms) {
        const Pkey key = makeRsaKey(form.bits);
        ASSERT_TRUE(key);
        const QByteArray spki = subjectPublicKeyInfo(key);
        ASSERT_EQ(quint8(spki[1]), form.lengthByte) << form.bits;
        EXPECT_EQ(opt(VQEncryptUtil::stripPublicKeyHeader(spki)), pkcs1PublicKey(key)) << form.bits;
    }

    const QByteArray spki = subjectPublicKeyInfo(makeRsaKey(1024));
    QByteArray notSequence = spki;
    notSequence[0] = 0x31;
    QByteArray otherAlgorithm = spki;
    otherAlgorithm[3 + 12] = 0x02; // last arc of the rsaEncryption identifier
    QByteArray unusedBits = spki;
    unusedBits[3 + 15 + 3] = 0x01;
    const QByteArray bad[] = {QByteArray(), notSequence, otherAlgorithm, unusedBits, spki.left(10)};
    for (const QByteArray& b : bad)
        EXPECT_FALSE(VQEncryptUtil::stripPublicKeyHeader(b)) << b.toHex().toStdString();
}

TEST(PeerCipher, RsaBlocksDecryptWithThePrivateKeyWhateverTheKeyTextForm)
{
    const Pkey key = makeRsaKey(1024);
    ASSERT_TRUE(key);
    const QByteArray base64 = subjectPublicKeyInfo(key).toBase64();
    QString wrapped;
    for (qsizetype i = 0; i < base64.size(); i += 64)
        wrapped += QString::fromLatin1(base64.mid(i, 64)) + QStringLiteral("\r\n");
    const QString forms[] = {QString::fromLatin1(base64), wrapped, pemPublicKey(key)};

    const QByteArray plain = patterned(300);
    for (const QString& publicKey : forms) {
        const std::optional<QByteArray> blocks = VQEncryptUtil::encryptData(plain, publicKey);
        ASSERT_TRUE(blocks) << publicKey.toStdString();
        EXPECT_EQ(blocks->size(), 384);
        EXPECT_EQ(rsaDecryptBlocks(key, *blocks), plain);
    }

    const std::optional<QByteArray> empty = VQEncryptUtil::encryptData(QByteArray(""), forms[0]);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_FALSE(VQEncryptUtil::encryptData(QByteArray(), forms[0]));
    EXPECT_FALSE(VQEncryptUtil::encryptData(plain, QString()));
}

TEST(PeerCipher, FailedImportLeavesNoKey)
{
    const Pkey key = makeRsaKey(1024);
    const QString publicKey = QString::fromLatin1(subjectPublicKeyInfo(key).toBase64());
    const VQEncryptUtil::KeyRef imported = VQEncryptUtil::addPublicKey(publicKey);
    ASSERT_TRUE(imported);
    EXPECT_EQ(VQEncryptUtil::currentPublicKey(), imported);

    EXPECT_FALSE(VQEncryptUtil::addPublicKey(QStringLiteral("bm90IGEga2V5")));
    EXPECT_FALSE(VQEncryptUtil::currentPublicKey());
    EXPECT_FALSE(VQEncryptUtil::encryptData("x", QStringLiteral("bm90IGEga2V5")));
    // A reference taken before the failed import still encrypts.
    EXPECT_EQ(rsaDecryptBlocks(key, opt(VQEncryptUtil::encryptData("still here", imported))), "still here");
}

} // namespace crypto_test_detail
