#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QSizeF>

// How a decoded bitmap must be turned to stand upright, with the numbering
// that downloaded and printed pictures were described with.
enum class ImageOrientation {
    Up = 0,
    Down = 1,          // turned half round
    Left = 2,          // to be turned a quarter anticlockwise
    Right = 3,         // to be turned a quarter clockwise
    UpMirrored = 4,
    DownMirrored = 5,
    LeftMirrored = 6,  // mirrored along the main diagonal (transposed)
    RightMirrored = 7, // mirrored along the other diagonal
};

// A bitmap as decoded plus the orientation in which it is shown. The
// bitmap's device pixel ratio is its scale (pixels per point).
struct OrientedImage {
    QImage bitmap;
    ImageOrientation orientation = ImageOrientation::Up;

    OrientedImage() = default;
    // An upright image is an oriented image of orientation up.
    OrientedImage(QImage image, ImageOrientation orientation = ImageOrientation::Up);

    bool isNull() const { return bitmap.isNull(); }
    // Whether the orientation swaps width and height.
    bool isQuarterTurned() const;
    // The shown size in points: the bitmap's size divided by its scale,
    // width and height swapped for the quarter-turned orientations.
    QSizeF size() const;
    // The bitmap turned upright, scale kept.
    QImage upright() const;

    // Decodes image data (any format Qt reads), keeping the orientation the
    // data records (EXIF) instead of applying it. A null image when the data
    // is not a picture.
    static OrientedImage fromData(const QByteArray& data);
    static ImageOrientation orientationFromTransformation(QImageIOHandler::Transformations transformation);
};
