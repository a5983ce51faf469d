#include "sale/order/VQTabletNOManager.h"

#include "core/database/VQDatabaseHelpers.h"
#include "core/database/VQOptionDao.h"
#include "platform/dispatch/Clock.h"
#include "sale/order/VQOrderNumberControl.h"

#include <QDateTime>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTabletNO, "ledrix.sale.tabletno")

namespace vqtabletnomanager_detail {

bool tailOfSerial()
{
    return VQOptionDao::statusForKey(QStringLiteral("DefaultTabletNOIsTailSN"), true);
}

QString fourDigits(int value)
{
    return QString::number(value).rightJustified(4, QLatin1Char('0'));
}

void storeCounter(const QString& value)
{
    if (!VQOptionDao::setOptionValue(value, VQTabletNOManager::returnTableKey()))
        qCWarning(lcTabletNO) << "today's table-card counter could not be stored";
}

} // namespace vqtabletnomanager_detail

QString VQTabletNOManager::tabletNO()
{
    const int number = VQOrderNumberControl::getOrderNumber();
    if (vqtabletnomanager_detail::tailOfSerial())
        return vqtabletnomanager_detail::fourDigits(VQOrderNumberControl::getOrderNumberForOrderSNSuffix(number));
    return QString::number(number);
}

QString VQTabletNOManager::cashierTabletNO()
{
    const int mark = VQOrderNumberControl::getMarkNo();
    if (VQOptionDao::optionValueForKey(QStringLiteral("vq_display_tablet_no_setting")) == QLatin1String("1"))
        return QString::number(mark);
    if (vqtabletnomanager_detail::tailOfSerial())
        return vqtabletnomanager_detail::fourDigits(VQOrderNumberControl::getOrderNumberForOrderSNSuffix(mark));
    return QString::number(mark);
}

int VQTabletNOManager::returnTodayTableNo()
{
    const QString stored = VQOptionDao::optionValueForKey(returnTableKey());
    if (stored.isNull())
        return 1;
    const auto counter = static_cast<int>(leadingInteger(stored));
    return counter <= 0 ? 1 : counter;
}

void VQTabletNOManager::todayTableNoPlus()
{
    vqtabletnomanager_detail::storeCounter(QString::number(returnTodayTableNo() + 1));
}

void VQTabletNOManager::resetTableNo()
{
    vqtabletnomanager_detail::storeCounter(QStringLiteral("1"));
}

QString VQTabletNOManager::returnTableKey()
{
    return platform::Clock::now().date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("_table_no_key");
}
