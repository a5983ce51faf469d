#include "support/cloud/CashierRoutes.h"

#include <QJsonObject>
#include <QString>

namespace testsupport {

void installCashierRoutes(StandinCloud& cloud)
{
    cloud.routeJson(QStringLiteral("auth/pad/cashier/handover/"),
                    QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                {QStringLiteral("errorCode"), 0}});
}

} // namespace testsupport
