#pragma once

#include <QColor>
#include <QImage>

namespace platform::ui {

// Box blur: `passes` passes of a square box of `boxSize` pixels (made odd,
// at least 1), edges extended. Three passes come close to a Gaussian. The
// result is premultiplied ARGB with the source's device pixel ratio.
QImage boxBlurred(const QImage& image, int boxSize, int passes = 3);

// The box size three passes need to look like a Gaussian of `radiusPixels`:
// floor((r * 3 * sqrt(2 pi) / 4 + 0.5) / 2), with r at least 2, made odd.
int boxSizeForBlurRadius(double radiusPixels);

// A blurred, tinted copy of a picture, as the frosted backgrounds use it:
// - radius above 0: blurred by three box passes sized from radius (points)
//   times the picture's device pixel ratio;
// - saturation factor other than 1: colours moved away from (above 1) or
//   towards (below 1) their luminance (weights 0.2126, 0.7152, 0.0722);
// - with a mask: the sharp picture first, the blurred one over it only where
//   the mask is opaque;
// - a valid tint is filled over the whole.
// Null when the picture is under 1 point wide or high, or is null, or the
// mask given is null while `useMask` is set.
QImage imageByApplyingBlur(const QImage& image, double radius, const QColor& tintColor,
                           double saturationDeltaFactor, const QImage& maskImage = QImage(), bool useMask = false);

} // namespace platform::ui
