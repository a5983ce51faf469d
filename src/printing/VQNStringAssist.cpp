#include "printing/VQNStringAssist.h"

#include <QStringList>

#include <algorithm>

QString VQNStringAssist::loadImageSizeLocation(const QString& text, const QString& startFormat,
                                               const QString& endFormat)
{
    if (startFormat.isEmpty() || endFormat.isEmpty())
        return QString(QLatin1String(""));
    const QStringList pieces = text.split(startFormat);
    if (pieces.size() < 2)
        return QString(QLatin1String(""));
    const QStringList inner = pieces.at(1).split(endFormat);
    if (inner.size() < 2)
        return QString(QLatin1String(""));
    return startFormat + inner.at(0) + endFormat;
}

QString VQNStringAssist::loadImageSizeLocation(const QString& text, const QString& printerImageFormat,
                                               const QString& imageSizeFormat, const QString& image1AlignFormat,
                                               const QString& image2AlignFormat)
{
    const QString close = QStringLiteral(">");
    const auto tag = [&](const QString& opening) { return loadImageSizeLocation(text, opening, close); };
    QString result = printerImageFormat;
    const QString r1 = tag(printerImageFormat + imageSizeFormat);
    const QString r2 = tag(printerImageFormat + image1AlignFormat);
    const QString r3 = tag(printerImageFormat + image2AlignFormat);
    if (!r1.isEmpty()) {
        result = r1;
        if (const QString t = tag(r1 + image1AlignFormat); !t.isEmpty())
            result = t;
        else if (const QString u = tag(r1 + image2AlignFormat); !u.isEmpty())
            result = u;
    } else if (!r2.isEmpty() || !r3.isEmpty()) {
        result = !r2.isEmpty() ? r2 : r3;
        if (const QString t = tag(result + imageSizeFormat); !t.isEmpty())
            result = t;
    }
    return result;
}

QString VQNStringAssist::insertString(const QString& replacement, const QString& format, const QString& baseString)
{
    if (baseString.isNull())
        return QString(QLatin1String(""));
    QString out = baseString;
    if (!format.isEmpty())
        out.replace(format, replacement);
    return out;
}

QString VQNStringAssist::getReserveString(const QString& text)
{
    QString out = text;
    std::reverse(out.begin(), out.end());
    return out;
}
