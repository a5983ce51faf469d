#pragma once

#include <QImage>
#include <QString>

// Sharp black-and-white QR pictures of a requested pixel width, for printing
// (the electronic-invoice link on receipts). The symbol holds the text's
// UTF-8 bytes at error-correction level M; its module image carries a quiet
// zone of one module on every side.
class VQQRPagerGold {
public:
    // The QR generator's name, the only one creatQRcodeWithUrlstring knows.
    static constexpr const char* GeneratorName = "CIQRCodeGenerator";

    // The QR picture of the text, width by width pixels at most (see
    // createNonInterpolatedUIImageFormCIImage); null when the text cannot be
    // encoded (empty or too long).
    static QImage getQRCodeWithStr(const QString& str, double imageWidth);
    // The module image of the named generator for the text: one grey pixel per
    // module (black 0, white 255). Null for an unknown generator or a text it
    // cannot encode.
    static QImage creatQRcodeWithUrlstring(const QString& urlstring, const QString& filterName);
    // The module image enlarged by k = min(size / width, size / height) with
    // nearest-neighbour sampling (no smoothing between modules), each side
    // truncated to whole pixels after the multiplication: an 8-bit grey image
    // without alpha at scale 1. Null when a side comes to no pixel.
    static QImage createNonInterpolatedUIImageFormCIImage(const QImage& image, double withSize);
};
