#pragma once

#include <QString>

// Text helpers of the printer-image placeholders in cloud templates.
class VQNStringAssist {
public:
    // The first complete tag opened by `startFormat` and closed by
    // `endFormat`, marks included; empty when there is none.
    static QString loadImageSizeLocation(const QString& text, const QString& startFormat, const QString& endFormat);
    // The tag run of a placeholder: the placeholder with the size and
    // alignment tags that follow it directly, in either order.
    static QString loadImageSizeLocation(const QString& text, const QString& printerImageFormat,
                                         const QString& imageSizeFormat, const QString& image1AlignFormat,
                                         const QString& image2AlignFormat);
    static QString insertString(const QString& replacement, const QString& format, const QString& baseString);
    // Reversed by UTF-16 code unit.
    static QString getReserveString(const QString& text);

    VQNStringAssist() = delete;
};
