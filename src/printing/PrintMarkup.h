#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The print-text markup every document is written in: segments joined by a
// separator, printer commands after a command mark, image markers that stand
// for raster pictures. These are its reserved words and the text helpers
// around it.
namespace printmarkup {

inline const QString kSeparator = QStringLiteral("VQ&&&VQ");
inline const QString kCommand = QStringLiteral("VQ@@@VQ");
// The drawer kick at the start of a job: command mark alone, then a separator.
inline const QString kDrawerKick = kCommand + kSeparator;

// The image markers, in the order the network conversion looks for them; the
// index is the print image type.
inline const QStringList kImageMarkers = {
    QStringLiteral("#IMG{图片1}"), QStringLiteral("#IMG{图片2}"), QStringLiteral("#IMG{图片3}"),
    QStringLiteral("#IMG{图片4}"), QStringLiteral("VQ@BB@VQ"),    QStringLiteral("VQ@QRBB@VQ"),
    QStringLiteral("VQ@LOGOBB@VQ"), QStringLiteral("VQ@EI@VQ"),   QStringLiteral("VQ@ThirdQR@VQ"),
};
inline const QString kBarcodeMarker = QStringLiteral("VQ@BB@VQ");
inline const QString kImageOpening = QStringLiteral("#IMG{");

// Which document a job list belongs to: the QR marker prints the picture made
// from that document's own cloud template.
enum class DocumentKind { Receipt, PreStatement, DeliveryChit };

// A value from outside (a product name, a remark, a member's name) with the
// separator, the command mark and the nine image markers taken out, so that it
// can only ever print as text.
QString stripReserved(const QString& value);
// The same, and also the words of the cloud template languages ("#{", "#item",
// "#IMG{", "#QR{" and the size marks "[[", "]]", "[%", "%]"), for values that
// go into a template before its keywords and size marks are filled.
QString stripTemplateWords(const QString& value);

// The text in GB18030. A character GB18030 cannot carry (a lone surrogate)
// becomes "?", so one bad character never costs the rest of the line.
QByteArray encodeGB18030(const QString& text);

} // namespace printmarkup
