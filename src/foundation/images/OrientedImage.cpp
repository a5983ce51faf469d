#include "foundation/images/OrientedImage.h"

#include <QBuffer>
#include <QImageReader>
#include <QTransform>

OrientedImage::OrientedImage(QImage image, ImageOrientation orientation)
    : bitmap(std::move(image))
    , orientation(orientation)
{
}

bool OrientedImage::isQuarterTurned() const
{
    switch (orientation) {
    case ImageOrientation::Left:
    case ImageOrientation::Right:
    case ImageOrientation::LeftMirrored:
    case ImageOrientation::RightMirrored:
        return true;
    default:
        return false;
    }
}

QSizeF OrientedImage::size() const
{
    if (bitmap.isNull())
        return QSizeF(0, 0);
    const QSizeF pixels = isQuarterTurned() ? QSizeF(bitmap.height(), bitmap.width()) : QSizeF(bitmap.size());
    return pixels / bitmap.devicePixelRatio();
}

QImage OrientedImage::upright() const
{
    if (bitmap.isNull())
        return QImage();
    // Mirror first, then a clockwise quarter turn where needed; the turns by
    // multiples of 90 degrees move whole pixels.
    QImage image = bitmap;
    QTransform turn;
    switch (orientation) {
    case ImageOrientation::Up:
        return image;
    case ImageOrientation::Down:
        turn.rotate(180);
        break;
    case ImageOrientation::Left:
        turn.rotate(270);
        break;
    case ImageOrientation::Right:
        turn.rotate(90);
        break;
    case ImageOrientation::UpMirrored:
        image = image.mirrored(true, false);
        break;
    case ImageOrientation::DownMirrored:
        image = image.mirrored(false, true);
        break;
    case ImageOrientation::LeftMirrored:
        image = image.mirrored(false, true);
        turn.rotate(90);
        break;
    case ImageOrientation::RightMirrored:
        image = image.mirrored(true, false);
        turn.rotate(90);
        break;
    }
    if (!turn.isIdentity())
        image = image.transformed(turn);
    image.setDevicePixelRatio(bitmap.devicePixelRatio());
    return image;
}

OrientedImage OrientedImage::fromData(const QByteArray& data)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull())
        return OrientedImage();
    return OrientedImage(std::move(image), orientationFromTransformation(reader.transformation()));
}

ImageOrientation OrientedImage::orientationFromTransformation(QImageIOHandler::Transformations transformation)
{
    switch (int(transformation)) {
    case QImageIOHandler::TransformationRotate180:
        return ImageOrientation::Down;
    case QImageIOHandler::TransformationRotate270:
        return ImageOrientation::Left;
    case QImageIOHandler::TransformationRotate90:
        return ImageOrientation::Right;
    case QImageIOHandler::TransformationMirror:
        return ImageOrientation::UpMirrored;
    case QImageIOHandler::TransformationFlip:
        return ImageOrientation::DownMirrored;
    case QImageIOHandler::TransformationFlipAndRotate90:
        return ImageOrientation::LeftMirrored;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return ImageOrientation::RightMirrored;
    default:
        return ImageOrientation::Up;
    }
}
