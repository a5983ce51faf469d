#pragma once

#include <QImage>
#include <QString>

// The QR pictures of the cloud print templates and of partner order numbers:
// made with libqrencode, kept as JPEG data in the user defaults under a fixed
// key until the print pipeline draws them.
namespace storeoptionqrimage {

// Side of every stored QR picture, in pixels (one pixel per point).
constexpr int kImageWidth = 300;

// A square picture of the text's QR code (error correction L, 8-bit mode, case
// sensitive), modules enlarged without smoothing; null when the text is empty
// or cannot be encoded.
QImage makeImage(const QString& text, int width = kImageWidth);

// Makes the picture of `text` and stores it under `key`. An empty or null text,
// or one that cannot be encoded, removes the entry instead, so that no earlier
// document's picture is printed in its place. Answers the picture (null when
// none), after the user defaults were written.
QImage refreshStoredImage(const QString& text, const QString& key);

// The picture stored under `key`; null when absent or unreadable.
QImage storedImage(const QString& key);

} // namespace storeoptionqrimage
