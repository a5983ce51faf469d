#include "printing/PrintMarkup.h"

#include <unicode/ucnv.h>
#include <unicode/utypes.h>

#include <memory>

namespace printmarkup {

QString stripReserved(const QString& value)
{
    QString out = value;
    // Removing one word can join two halves into another one ("VQ&&VQ@@@VQ&VQ"),
    // so repeat until nothing changes.
    for (;;) {
        const qsizetype before = out.size();
        out.remove(kSeparator);
        out.remove(kCommand);
        for (const QString& marker : kImageMarkers)
            out.remove(marker);
        if (out.size() == before)
            return out;
    }
}

QString stripTemplateWords(const QString& value)
{
    static const QStringList words = {
        QStringLiteral("#item"), QStringLiteral("#IMG{"), QStringLiteral("#QR{"), QStringLiteral("#{"),
        QStringLiteral("[["),    QStringLiteral("]]"),    QStringLiteral("[%"),   QStringLiteral("%]"),
    };
    QString out = stripReserved(value);
    // Removing one word can join two halves into another, so repeat.
    for (;;) {
        const qsizetype before = out.size();
        for (const QString& word : words)
            out.remove(word, Qt::CaseInsensitive);
        out = stripReserved(out);
        if (out.size() == before)
            return out;
    }
}

namespace {

struct ConverterDeleter {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

} // namespace

QByteArray encodeGB18030(const QString& text)
{
    if (text.isEmpty())
        return QByteArray();
    // Lone surrogates would make ICU fail or substitute its own byte; the
    // printer gets a plain "?" for them.
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean.append(c);
            clean.append(text.at(++i));
        } else if (c.isSurrogate()) {
            clean.append(QLatin1Char('?'));
        } else {
            clean.append(c);
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    // A converter is cheap next to a job but not free; one per thread.
    thread_local std::unique_ptr<UConverter, ConverterDeleter> converter(ucnv_open("gb18030", &status));
    if (!converter)
        return QByteArray();
    ucnv_reset(converter.get());
    status = U_ZERO_ERROR;
    const auto* source = reinterpret_cast<const UChar*>(clean.utf16());
    const int32_t length = static_cast<int32_t>(clean.size());
    QByteArray out(static_cast<qsizetype>(length) * 4 + 4, Qt::Uninitialized);
    const int32_t written = ucnv_fromUChars(converter.get(), out.data(), static_cast<int32_t>(out.size()), source,
                                            length, &status);
    if (U_FAILURE(status))
        return QByteArray();
    out.truncate(written);
    return out;
}

} // namespace printmarkup
