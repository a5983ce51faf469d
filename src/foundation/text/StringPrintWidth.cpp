#include "foundation/text/StringPrintWidth.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QStringView>

#include <limits>

namespace stringprintwidth_detail {

// Half units of one code unit: ASCII is half a unit, everything else a whole one.
inline quint64 halves(char16_t unit)
{
    return unit < 0x80 ? 1 : 2;
}

inline bool isBlank(char16_t unit)
{
    return unit == u' ' || unit == u'\t';
}

// Number of code units of the longest prefix of `text` that fits `width` units.
qsizetype fittingLength(QStringView text, quint64 width)
{
    if (width == 0)
        return 0;
    // Every code unit weighs at most one unit, so a width of at least the
    // length takes the whole text (and keeps 2 * width from overflowing).
    if (width >= quint64(text.size()))
        return text.size();
    const quint64 target = 2 * width;
    quint64 reached = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        reached += halves(text[i].unicode());
        if (reached >= target) {
            // Odd half units: this full-width character sticks out by half a unit.
            return (reached & 1) ? i : i + 1;
        }
    }
    return text.size();
}

} // namespace stringprintwidth_detail

int convertToInt(const QString& text)
{
    qint64 bytes = 0;
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        bytes += (unit & 0xFF) ? 1 : 0;
        bytes += (unit >> 8) ? 1 : 0;
    }
    const qint64 measure = (bytes + 1) / 2;
    return measure > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(measure);
}

double MS_length(const QString& text)
{
    quint64 total = 0;
    bool onlyBlanks = true;
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        onlyBlanks = onlyBlanks && stringprintwidth_detail::isBlank(unit);
        total += stringprintwidth_detail::halves(unit);
    }
    return onlyBlanks ? 0.0 : double(total) / 2.0;
}

QString MSSubstringToIndex(const QString& text, quint64 width)
{
    return text.left(stringprintwidth_detail::fittingLength(text, width));
}

QString tranWrapString(const QString& text, qint64 width, bool isLeftSpace)
{
    if (!isLeftSpace)
        return text;
    if (text.isEmpty())
        return QStringLiteral("");
    if (width == 0)
        return text;
    if (width < 0)
        return QStringLiteral("");
    // Decided on the columns the text takes, as every cut is: the byte measure
    // counts U+xx00 and U+0080-U+00FF as half, so a text of them would pass
    // unwrapped and run over the paper. Blanks count here too, for they print.
    const QStringView all(text);
    if (stringprintwidth_detail::fittingLength(all, quint64(width)) == all.size())
        return text;

    QString out;
    out.reserve(text.size() + text.size() / 8 + 1);
    qsizetype pos = 0;
    while (pos < all.size()) {
        qsizetype take = stringprintwidth_detail::fittingLength(all.mid(pos), quint64(width));
        if (take == 0)
            take = 1; // cannot happen for a width of 1 or more; never loop forever
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        out += all.mid(pos, take);
        pos += take;
    }
    return out;
}

QSizeF sizeWithMaxSize(const QString& text, const QSizeF& maxSize, const QFont& withFont)
{
    const QFontMetricsF metrics(withFont);
    const QRectF bounds = metrics.boundingRect(QRectF(QPointF(0, 0), maxSize), Qt::TextWordWrap, text);
    return bounds.size();
}
