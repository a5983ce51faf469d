#include "sale/order/VQOrderNumberControl.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/database/VQOptionDao.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/SerialDispatchQueue.h"
#include "platform/foundation/UserDefaults.h"
#include "sale/order/VQTabletNOManager.h"

#include <QDateTime>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOrderNumber, "ledrix.sale.ordernumber")

namespace vqordernumbercontrol_detail {

const QString kLastNumber = QStringLiteral("vq_last_sn_number");
const QString kLastDate = QStringLiteral("vq_last_sn_date");
const QString kBusinessStart = QStringLiteral("BusinessStartTimeKey");
const QString kPrefix = QStringLiteral("PrefixOrderSNSuffix");
const QString kMaximum = QStringLiteral("MaxOrderSNSuffix");
const QString kMinuteFormat = QStringLiteral("yyyy-MM-dd HH:mm");

void storeSetting(const QString& key, const QString& value)
{
    auto& defaults = platform::UserDefaults::standard();
    if (value.isEmpty())
        defaults.remove(key);
    else
        defaults.set(key, value);
    defaults.synchronize();
}

} // namespace vqordernumbercontrol_detail

VQOrderNumberControl& VQOrderNumberControl::sharedInstance()
{
    static VQOrderNumberControl instance;
    return instance;
}

VQOrderNumberControl::VQOrderNumberControl()
    : queue_(platform::SerialDispatchQueue::create(QStringLiteral("OrderNumberControl")))
{
    initOrderNumber();
}

void VQOrderNumberControl::initOrderNumber()
{
    const QString stored = VQOptionDao::optionValueForKey(vqordernumbercontrol_detail::kLastNumber);
    const int loaded = static_cast<int>(leadingInteger(stored.isNull() ? QStringLiteral("1") : stored));
    queue_->sync([&] { orderNumber_ = loaded; });
}

void VQOrderNumberControl::requireOutsideDatabaseBlock(const char* operation)
{
    if (VQDatabase::currentQueueConnection())
        qFatal("VQOrderNumberControl::%s called inside a database block: the number's queue enters the database "
               "queue, which would wait for itself",
               operation);
}

int VQOrderNumberControl::getOrderNumber()
{
    requireOutsideDatabaseBlock("getOrderNumber");
    VQOrderNumberControl& self = sharedInstance();
    int number = 0;
    self.queue_->sync([&] { number = self.orderNumberChecked(); });
    return number;
}

int VQOrderNumberControl::orderNumberChecked()
{
    using namespace vqordernumbercontrol_detail;
    const QString start = getBusinessStartTime();
    const QString last = VQOptionDao::optionValueForKey(kLastDate);
    const QDateTime lastDate = last.isEmpty() ? QDateTime() : QDateTime::fromString(last, kMinuteFormat);
    const QDateTime now = platform::Clock::now();
    // An unreadable stamp counts as older than a day.
    if (!lastDate.isValid() || lastDate.secsTo(now) >= 86400) {
        resetOrderNumber();
        return orderNumber_;
    }
    // The business day runs from the start time on one calendar day to the
    // start time on the next: the number stays while the last change and now
    // fall into the same one.
    const QString dayFormat = QStringLiteral("yyyy-MM-dd");
    const QString timeFormat = QStringLiteral("HH:mm");
    const bool nowAfterStart = now.toString(timeFormat) >= start;
    const bool lastAfterStart = lastDate.toString(timeFormat) >= start;
    const bool sameDay = lastDate.toString(dayFormat) == now.toString(dayFormat);
    bool keep = false;
    if (nowAfterStart)
        keep = lastAfterStart && sameDay;
    else
        keep = lastAfterStart ? !sameDay : sameDay;
    if (!keep)
        resetOrderNumber();
    return orderNumber_;
}

void VQOrderNumberControl::resetOrderNumber()
{
    using namespace vqordernumbercontrol_detail;
    const QString now = platform::Clock::now().toString(kMinuteFormat);
    const bool stored = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        rollback = !VQOptionDao::setOptionValue(now, kLastDate, db)
            || !VQOptionDao::setOptionValue(QStringLiteral("1"), kLastNumber, db);
    });
    if (!stored)
        qCWarning(lcOrderNumber) << "the restarted daily order number could not be stored";
    orderNumber_ = 1;
}

int VQOrderNumberControl::getOrderNumberForOrderSNSuffix(int number)
{
    requireOutsideDatabaseBlock("getOrderNumberForOrderSNSuffix");
    VQOrderNumberControl& self = sharedInstance();
    int suffix = 0;
    self.queue_->sync([&] { suffix = self.suffixFor(number); });
    return suffix;
}

int VQOrderNumberControl::suffixFor(int number)
{
    const QString prefix = getPrefixOrderSNSuffix();
    const QString maximum = getMaxOrderSNSuffix();
    if (!maximum.isEmpty() && leadingInteger(maximum) < number)
        resetOrderNumber();
    QString text = prefix.isEmpty() ? QString::number(number).rightJustified(4, QLatin1Char('0'))
                                    : prefix + QString::number(number).rightJustified(3, QLatin1Char('0'));
    if (text.size() > 4)
        text.truncate(4);
    if (text.isEmpty() || !text.at(0).isDigit())
        return 0;
    return static_cast<int>(leadingInteger(text));
}

void VQOrderNumberControl::incrOrderNumber()
{
    incrOrderNumberByStep(1);
}

void VQOrderNumberControl::incrOrderNumberByStep(int step)
{
    requireOutsideDatabaseBlock("incrOrderNumberByStep");
    VQOrderNumberControl& self = sharedInstance();
    self.queue_->sync([&] { self.incrementBy(step); });
}

void VQOrderNumberControl::incrementBy(int step)
{
    using namespace vqordernumbercontrol_detail;
    orderNumber_ += step;
    // Every change stamps the time: the day rule counts from the last document.
    const QString now = platform::Clock::now().toString(kMinuteFormat);
    const QString number = QString::number(orderNumber_);
    bool stored = false;
    VQDatabase::inDatabase([&](DBConnection& db) {
        stored = VQOptionDao::setOptionValue(now, kLastDate, db) && VQOptionDao::setOptionValue(number, kLastNumber, db);
    });
    if (!stored)
        qCWarning(lcOrderNumber) << "the daily order number could not be stored";
}

int VQOrderNumberControl::getMarkNo()
{
    const int counter = VQTabletNOManager::returnTodayTableNo();
    if (VQOptionDao::optionValueForKey(QStringLiteral("vq_display_tablet_no_setting")) != QLatin1String("1"))
        return counter;
    const QString minText = VQOptionDao::optionValueForKey(QStringLiteral("vq_tablet_no_min"));
    const QString maxText = VQOptionDao::optionValueForKey(QStringLiteral("vq_tablet_no_max"));
    const auto low = static_cast<int>(leadingInteger(minText.isNull() ? QStringLiteral("1") : minText));
    const auto high = static_cast<int>(leadingInteger(maxText.isNull() ? QStringLiteral("9999") : maxText));
    // The settings keep the minimum below the maximum; a broken pair must not
    // divide by zero.
    if (high < low)
        return counter;
    return low + (counter - 1) % (high - low + 1);
}

void VQOrderNumberControl::clearOrderNumber()
{
    using namespace vqordernumbercontrol_detail;
    bool cleared = false;
    VQDatabase::inDatabase([&](DBConnection& db) {
        cleared = VQOptionDao::setOptionValue(QString(), kLastDate, db)
            && VQOptionDao::setOptionValue(QString(), kLastNumber, db);
    });
    if (!cleared)
        qCWarning(lcOrderNumber) << "the daily order number could not be cleared";
}

QString VQOrderNumberControl::getBusinessStartTime()
{
    const QString value = platform::UserDefaults::standard().string(vqordernumbercontrol_detail::kBusinessStart);
    return value.isEmpty() ? QStringLiteral("00:00") : value;
}

void VQOrderNumberControl::setBusinessStartTime(const QString& value)
{
    vqordernumbercontrol_detail::storeSetting(vqordernumbercontrol_detail::kBusinessStart, value);
}

QString VQOrderNumberControl::getPrefixOrderSNSuffix()
{
    const QString value = platform::UserDefaults::standard().string(vqordernumbercontrol_detail::kPrefix);
    return value.isNull() ? QStringLiteral("") : value;
}

void VQOrderNumberControl::setPrefixOrderSNSuffix(const QString& value)
{
    vqordernumbercontrol_detail::storeSetting(vqordernumbercontrol_detail::kPrefix, value);
}

QString VQOrderNumberControl::getMaxOrderSNSuffix()
{
    return platform::UserDefaults::standard().string(vqordernumbercontrol_detail::kMaximum);
}

void VQOrderNumberControl::setMaxOrderSNSuffix(const QString& value)
{
    vqordernumbercontrol_detail::storeSetting(vqordernumbercontrol_detail::kMaximum, value);
}
