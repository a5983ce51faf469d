#pragma once

#include "support/cloud/StandinCloud.h"

#include <QColor>
#include <QSize>
#include <QString>

namespace testsupport {

// Static pictures of the store's picture host: "storeimage/<path>" answers a
// PNG of one colour and that size with a plain GET.
void servePicture(StandinCloud& cloud, const QString& path, const QColor& colour, const QSize& size = QSize(200, 200));

} // namespace testsupport
