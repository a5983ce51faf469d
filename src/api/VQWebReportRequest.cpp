#include "api/VQWebReportRequest.h"

#include "account/VQCashier.h"
#include "core/support/ApplicationInfo.h"
#include "core/support/SupportSettings.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQDeviceInfo.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "platform/dispatch/DispatchQueue.h"

#include <cstdint>
#include <memory>

QString VQWebReportRequest::reportUrl()
{
    QString base = SupportSettings::usageReportBaseUrl();
    if (base.isEmpty())
        return QString();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/datareport/simple/web_report");
}

VQFormFields VQWebReportRequest::reportFields(const QString& key, const QString& value)
{
    VQFormFields fields;
    if (!key.isNull())
        fields.append({QStringLiteral("reportKey"), key});
    const QString deviceNumber = VQDeviceInfo::deviceNumber();
    if (!deviceNumber.isEmpty())
        fields.append({QStringLiteral("deviceUid"), deviceNumber});
    fields.append({QStringLiteral("version"), ApplicationInfo::shortVersion()});
    fields.append({QStringLiteral("channel"), QStringLiteral("Mac")});
    const QString userId = VQAppContext::getUserid();
    if (!userId.isEmpty())
        fields.append({QStringLiteral("userId"), userId});
    const std::shared_ptr<const VQCashier> cashier = VQAppContext::getCashier();
    const std::int64_t visitor = cashier ? cashier->uid : 0;
    fields.append({QStringLiteral("visitorUid"), QString::number(visitor)});
    fields.append({QStringLiteral("traceId"), QString::number(VQNRandomDigitManager::simpleRandomDigit())});
    if (!value.isNull())
        fields.append({QStringLiteral("value"), value});
    return fields;
}

void VQWebReportRequest::simpleReportWithKey(const QString& key, const QString& value)
{
    platform::dispatchGlobal([key, value] {
        const QString url = reportUrl();
        if (url.isEmpty())
            return;
        VQHttpRequest::postFormDataWithURLPath(url, reportFields(key, value), nullptr, nullptr);
    });
}
