#pragma once

#include <QString>

// Notices the catalogue posts or listens to (names as the system spells them).

// The stock of an item product changed through a combination sale or refund.
inline const QString UpdateProductStockNotification = QStringLiteral("UpdateProductStockNotification");
inline const QString ProductUidForUpdateProductStockNotification
    = QStringLiteral("ProductUidForUpdateProductStockNotification");
inline const QString ProductStockForUpdateProductStockNotification
    = QStringLiteral("ProductStockForUpdateProductStockNotification");

// Pushed catalogue changes arrived: the product loader clears and rebuilds.
inline const QString ClearCacheOnProductLoaderKey = QStringLiteral("ClearCacheOnProductLoaderKey");
