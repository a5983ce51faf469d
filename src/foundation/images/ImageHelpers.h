#pragma once

#include "foundation/images/OrientedImage.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSizeF>

// Stateless picture helpers shared by the screens, the print pipeline and the
// image downloader. Every result is a new image; inputs are never changed.
// Canvases are private to the call, so the helpers may run on any thread
// (drawInSize reads the screen scale and belongs to the main thread).
namespace ImageHelpers {

// The fixed width large downloaded pictures are brought to.
inline constexpr int CompressedWidth = 640;

// The picture, upright, redrawn 640 points wide at scale 1 with its aspect
// ratio kept: narrower pictures are enlarged, wider ones reduced. The height
// is rounded up to whole pixels. A picture of no width gives a null image.
QImage compressImageWith(const OrientedImage& image);

// Whether the downloader hands on compressImageWith's result instead of the
// decoded picture: from 129 KiB of data on (data length / 1024 above 128),
// never for a GIF.
bool shouldCompressDownloadedData(const QByteArray& data);
// Decodes downloaded (or disk-cached) picture data the way the downloader
// hands it on: large pictures compressed, others as decoded. Null when the
// data is no picture.
OrientedImage imageFromDownloadedData(const QByteArray& data);

// The bitmap redrawn at exactly W by H pixels (each truncated) and turned
// upright; the size is that of the bitmap as decoded, so a quarter-turned
// picture comes back H by W. 32 bits per pixel: premultiplied ARGB when the
// source has alpha, opaque RGB otherwise; scale 1. Null for an empty size.
QImage threadSafeScaleToSize(const OrientedImage& image, const QSizeF& size);

// A 1 by 1 image of the colour at scale 1.
QImage imageWithColor(const QColor& color);
// An image of the size (points, rounded up to whole pixels) filled with the
// colour, at scale 1; null for an empty size.
QImage imageWithColor(const QColor& color, const QSizeF& size);
// The same at the screen's scale, with a soft shadow (offset 0, 1; blur 5;
// black at one third) under the fill when asked; the shadow shows only
// through a translucent colour.
QImage drawInSize(const QSizeF& size, const QColor& drawColor, bool shadow);

} // namespace ImageHelpers
