#include "support/cloud/PictureRoutes.h"

#include <QBuffer>
#include <QImage>

namespace testsupport {

void servePicture(StandinCloud& cloud, const QString& path, const QColor& colour, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    cloud.route(QStringLiteral("storeimage/") + path, [bytes](const StandinCloud::Request&) {
        return StandinCloud::Answer{200, bytes, "image/png", 0, {}};
    });
}

} // namespace testsupport
