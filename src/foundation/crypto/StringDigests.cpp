#include "foundation/crypto/StringDigests.h"

#include <QStringDecoder>

#include <openssl/evp.h>

#include <cstring>

namespace stringdigests_detail {

QString hexDigest(const char* algorithm, const QByteArray& bytes, bool upperCase)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    size_t length = 0;
    if (EVP_Q_digest(nullptr, algorithm, nullptr, bytes.constData(), size_t(bytes.size()), digest, &length) != 1)
        return QString();
    QByteArray hex = QByteArray(reinterpret_cast<const char*>(digest), qsizetype(length)).toHex();
    if (upperCase)
        hex = hex.toUpper();
    return QString::fromLatin1(hex);
}

int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace stringdigests_detail

QString stringFromMD5(const QString& text)
{
    if (text.isEmpty())
        return QString();
    QByteArray bytes = text.toUtf8();
    // The digest covers the bytes up to a first zero byte, as peers compute it.
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return stringdigests_detail::hexDigest("MD5", bytes, true);
}

QString stringFromSHA1(const QString& text)
{
    if (text.isNull())
        return QString();
    return stringdigests_detail::hexDigest("SHA1", text.toUtf8(), false);
}

std::optional<QByteArray> decodeBase64Strict(const QByteArray& base64)
{
    QByteArray out;
    out.reserve(base64.size() / 4 * 3 + 3);
    quint32 bits = 0;
    int bitCount = 0;
    qsizetype i = 0;
    qsizetype dataChars = 0;
    for (; i < base64.size(); ++i) {
        const char c = base64[i];
        if (c == '=')
            break;
        const int value = stringdigests_detail::base64Value(c);
        if (value < 0)
            return std::nullopt;
        ++dataChars;
        bits = (bits << 6) | quint32(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.append(char((bits >> bitCount) & 0xFF));
            bits &= (1u << bitCount) - 1;
        }
    }
    // A lone character of a quantum cannot make a byte; leftover bits must be zero.
    if (dataChars % 4 == 1)
        return std::nullopt;
    if (bits & ((1u << bitCount) - 1))
        return std::nullopt;
    // After "=" only the padding that completes the last quantum may follow.
    const qsizetype padding = base64.size() - i;
    const qsizetype allowed = dataChars % 4 == 0 ? 0 : 4 - dataChars % 4;
    if (padding > allowed)
        return std::nullopt;
    for (; i < base64.size(); ++i) {
        if (base64[i] != '=')
            return std::nullopt;
    }
    return out;
}

QString base64decode(const QString& text)
{
    if (text.isNull())
        return QString();
    // Non-ASCII characters are outside the alphabet (and would not survive toLatin1()).
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x80)
            return QString();
    }
    const std::optional<QByteArray> bytes = decodeBase64Strict(text.toLatin1());
    if (!bytes)
        return QString();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = utf8.decode(*bytes);
    if (utf8.hasError())
        return QString();
    if (decoded.isNull())
        decoded = QStringLiteral("");
    return decoded;
}
