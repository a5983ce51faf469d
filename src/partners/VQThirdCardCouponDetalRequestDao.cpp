#include "partners/VQThirdCardCouponDetalRequestDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "partners/VQThirdCardCouponDetalRequest.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

bool VQThirdCardCouponDetalRequestDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQThirdCardCouponDetalRequest` (    `_ID` TEXT PRIMARY KEY,"
        "    `_ticketsn` TEXT,    `_returnOrderid` TEXT,    `_cardType` TEXT,    `_ctno` TEXT,"
        "    `_cmoney` TEXT,    `_allbalance` TEXT    )"));
    return created;
}

bool VQThirdCardCouponDetalRequestDao::saveData(const VQThirdCardCouponDetalRequest& card, DBConnection& db)
{
    // One row per card of an order.
    return db.executeUpdate(
        QStringLiteral("insert or replace into `VQThirdCardCouponDetalRequest`(`_ID`,`_ticketsn`,`_returnOrderid`,"
                       "`_cardType`,`_ctno`,`_cmoney`,`_allbalance`) values(?,?,?,?,?,?,?)"),
        QVariantList{QString(card.ticketsn + QLatin1Char(':') + card.ctno), card.ticketsn, card.returnOrderid, card.cardType,
                     card.ctno, card.cmoney, card.allbalance});
}

namespace vqthirdcardcoupondetalrequestdao_registration {
const localschema::CreationRegistration tables("VQThirdCardCouponDetalRequestDao", &VQThirdCardCouponDetalRequestDao::createTableWithDB);
} // namespace vqthirdcardcoupondetalrequestdao_registration
