#include "printing/PrintTextColumns.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cmath>

namespace {

bool isWide(char32_t codePoint) { return codePoint > 0x7F; }

// The UTF-16 position of the character at `characterIndex` (the length when
// the text has fewer characters).
qsizetype positionOfCharacter(const QString& text, std::int64_t characterIndex)
{
    if (characterIndex <= 0)
        return 0;
    qsizetype position = 0;
    std::int64_t taken = 0;
    while (position < text.size() && taken < characterIndex) {
        position += (text.at(position).isHighSurrogate() && position + 1 < text.size()
                     && text.at(position + 1).isLowSurrogate())
            ? 2
            : 1;
        ++taken;
    }
    return position;
}

} // namespace

std::int64_t VQPrintTextWidth(const QString& text)
{
    std::int64_t width = 0;
    for (const char32_t codePoint : QStringView(text).toUcs4())
        width += isWide(codePoint) ? 2 : 1;
    return width;
}

std::int64_t VQPrintTextIndexForWidth(const QString& text, std::int64_t width)
{
    std::int64_t taken = 0;
    std::int64_t limit = width;
    const QList<uint> codePoints = QStringView(text).toUcs4();
    for (const uint codePoint : codePoints) {
        if (taken >= limit)
            break;
        ++taken;
        if (isWide(codePoint))
            --limit;
    }
    return limit;
}

QString VQPrintTextPrefixForWidth(const QString& text, std::int64_t width)
{
    return text.left(positionOfCharacter(text, VQPrintTextIndexForWidth(text, width)));
}

QString VQPrintTextSuffixFromWidth(const QString& text, std::int64_t width)
{
    return text.mid(positionOfCharacter(text, VQPrintTextIndexForWidth(text, width)));
}

QString VQPrintSpaces(std::int64_t count)
{
    return count > 0 ? QString(qsizetype(count), QLatin1Char(' ')) : QString();
}

QString VQPrintColumnText(const QString& text, std::int64_t columnWidth, std::int64_t alignment,
                          std::int64_t lineWidth)
{
    const QString value = text.isNull() ? QString(QLatin1String("")) : text;
    const std::int64_t width = VQPrintTextWidth(value);
    // Whole printer lines, counted in single precision as the layouts always were.
    const auto lines = width == 0 ? std::int64_t(0)
                                  : std::int64_t(std::ceil(float(width) / float(std::max<std::int64_t>(lineWidth, 1))));
    const std::int64_t headWidth = std::max<std::int64_t>(0, (lines - 1) * lineWidth);
    const QString head = VQPrintTextPrefixForWidth(value, headWidth);
    QString rest = VQPrintTextSuffixFromWidth(value, headWidth);
    std::int64_t restWidth = width - headWidth;
    const std::int64_t column = columnWidth == 0 ? lineWidth : columnWidth;
    if (restWidth > column) {
        rest = VQPrintTextPrefixForWidth(rest, column);
        restWidth = column; // a wide character left out at the cut is not made up for
    }
    const std::int64_t padding = column - restWidth;
    switch (alignment) {
    case 0:
        return head + rest + VQPrintSpaces(padding);
    case 1:
        return head + VQPrintSpaces(padding) + rest;
    case 2:
        return head + VQPrintSpaces(padding / 2) + rest + VQPrintSpaces(padding - padding / 2);
    default:
        return head + rest;
    }
}
