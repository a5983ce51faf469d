#pragma once

#include "platform/decimal/Decimal.h"

#include <QMap>
#include <QString>

// The sold-out estimate being taken, kept in table `audit_modify_stock` so
// that it can be resumed. Product and unit uids travel as decimal text.
class VQNAuditControl {
public:
    struct AuditModifyStock {
        platform::Decimal modifyStock;
        QString productUnitUid;
    };

    // Stores or replaces the product's estimate.
    static void addAuditModifyStockWithProductUid(const QString& productUid, const platform::Decimal& modifyStock,
                                                  const QString& productUnitUid);
    static void removeFromAuditModifyStockWithProductUid(const QString& productUid);
    static void removeAll();
    // The stored estimates by product uid text.
    static QMap<QString, AuditModifyStock> findAll();

    VQNAuditControl() = delete;
};
