#include "closing/VQHandOverHelper.h"

#include "foundation/time/DateFormats.h"
#include "platform/foundation/UserDefaults.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <mutex>

namespace vqhandoverhelper_detail {

const QString kKey = QStringLiteral("CashierLoginTimeForNOHandover");

// The read, change and write of the map happen as one step.
std::mutex& mutex()
{
    static std::mutex m;
    return m;
}

} // namespace vqhandoverhelper_detail

void VQHandOverHelper::setCashierLoginTimeForNOHandover(const QDateTime& date, std::int64_t cashierUid)
{
    using namespace vqhandoverhelper_detail;
    std::lock_guard lock(mutex());
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    QVariantMap times = defaults.dictionary(kKey);
    const QString uid = QString::number(cashierUid);
    if (date.isNull()) {
        times.remove(uid);
    } else if (!times.contains(uid)) {
        times.insert(uid, DateFormats::string(date));
    } else {
        return;
    }
    defaults.set(kKey, times);
}

QDateTime VQHandOverHelper::cashierLoginTimeForNOHandover(std::int64_t cashierUid)
{
    using namespace vqhandoverhelper_detail;
    std::lock_guard lock(mutex());
    const QVariantMap times = platform::UserDefaults::standard().dictionary(kKey);
    return DateFormats::dateFromString(times.value(QString::number(cashierUid)).toString());
}

void VQHandOverHelper::clearCashierLoginTimeForNOHandover()
{
    using namespace vqhandoverhelper_detail;
    std::lock_guard lock(mutex());
    platform::UserDefaults::standard().remove(kKey);
}

namespace vqhandoverhelper_detail {
const QString kRechargeInfoKey = QStringLiteral("SaveOnlinePayAndMemberRechargeInfoKey");
} // namespace vqhandoverhelper_detail

QList<QVariantMap> VQHandOverHelper::getOnlinePayAndMemberRechargeInfos()
{
    QList<QVariantMap> infos;
    for (const QVariant& info : platform::UserDefaults::standard().object(vqhandoverhelper_detail::kRechargeInfoKey).toList())
        infos.append(info.toMap());
    return infos;
}

void VQHandOverHelper::setOnlinePayAndMemberRechargeInfos(const QList<QVariantMap>& infos)
{
    if (infos.isEmpty()) {
        removeOnlinePayAndMemberRechargeInfo();
        return;
    }
    QVariantList list;
    for (const QVariantMap& info : infos)
        list.append(info);
    platform::UserDefaults::standard().set(vqhandoverhelper_detail::kRechargeInfoKey, list);
}

void VQHandOverHelper::removeOnlinePayAndMemberRechargeInfo()
{
    platform::UserDefaults::standard().remove(vqhandoverhelper_detail::kRechargeInfoKey);
}
