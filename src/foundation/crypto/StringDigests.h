#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Digests and base64 of texts. Bytes taken from a text are its UTF-8 bytes; a
// null QString stands for an absent text and a null result for "nothing".

// MD5 of the text's UTF-8 bytes (up to a first zero byte) as 32 upper-case hex
// digits, the form of the cloud's signature headers. Null for a null or empty text.
QString stringFromMD5(const QString& text);

// SHA-1 of all UTF-8 bytes of the text as 40 lower-case hex digits; the empty
// text has a digest too. Null only for a null text.
QString stringFromSHA1(const QString& text);

// The text decoded from base64 and read as UTF-8; null when it is not strict
// base64 or not valid UTF-8.
QString base64decode(const QString& text);

// Strict RFC 4648 base64 (standard alphabet): "=" ends the data and may be left
// out; any other character, or non-zero leftover bits, fails.
std::optional<QByteArray> decodeBase64Strict(const QByteArray& base64);
