#include "catalog/VQProductDao.h"

#include "core/database/DBConnection.h"

#include <cstdio>

bool VQProductDao::updateCloudStock(double stock, const platform::Decimal& withProductUid, DBConnection& db)
{
    // "%lf": six decimals, locale-free.
    char text[64];
    std::snprintf(text, sizeof text, "%lf", stock);
    return db.executeUpdate(QStringLiteral("update `product` set `stock` = ? where `uid`=?"), QString::fromLatin1(text),
                            withProductUid.stringValue());
}
