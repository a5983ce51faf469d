// The cashier's daily summary: read for a period, and stored back when the
// cashier closes the day.

#include "api/VQNMainHttpManager.h"

#include "account/VQCashier.h"
#include "api/VQAPIService.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "core/options/VQAppContext.h"

#include <QJsonValue>

#include <utility>

namespace vqnmainhttpmanagerdailysummary_detail {

QVariantMap accountAndPassword()
{
    QVariantMap body;
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    // The pipeline keeps it out of the signed body.
    const QString password = VQAppContext::getPassword();
    if (!password.isNull())
        body.insert(QStringLiteral("password"), password);
    return body;
}

QString cashierUid()
{
    const auto cashier = VQAppContext::getCashier();
    return QString::number(cashier ? cashier->uid : 0);
}

} // namespace vqnmainhttpmanagerdailysummary_detail

namespace dailysummary = vqnmainhttpmanagerdailysummary_detail;

void VQNMainHttpManager::requestDailySummaryGetWithStartDate(const QString& startDate, const QString& endDate,
                                                             ValueBlock successBlock, FailureBlock failureBlock)
{
    QVariantMap body = dailysummary::accountAndPassword();
    body.insert(QStringLiteral("cashierUid"), dailysummary::cashierUid());
    if (!startDate.isNull())
        body.insert(QStringLiteral("startDate"), startDate);
    if (!endDate.isNull())
        body.insert(QStringLiteral("endDate"), endDate);
    vqfacade::callShowing(
        "正在获取日结数据...", VQAPIService::sharedInstance(), QStringLiteral("auth/mobile/shop/dailycashiersummaries/get/"),
        body,
        [successBlock = std::move(successBlock)](const QJsonObject& answer) {
            if (successBlock)
                successBlock(answer.value(QStringLiteral("data")));
        },
        std::move(failureBlock));
}

void VQNMainHttpManager::requestDailySummaryAddWithStartDate(const QString& startDate, const QString& endDate,
                                                             const std::optional<QVariantMap>& data,
                                                             VoidBlock successBlock, FailureBlock failureBlock)
{
    // The closing screen never sends a summary without its period.
    if (startDate.isEmpty() || endDate.isEmpty()) {
        if (failureBlock)
            failureBlock(vqfacade::localError(vqfacade::text("数据错误")));
        return;
    }
    QVariantMap summary = data.value_or(QVariantMap());
    summary.insert(QStringLiteral("cashierUid"), dailysummary::cashierUid());
    QVariantMap body = dailysummary::accountAndPassword();
    body.insert(QStringLiteral("startDate"), startDate);
    body.insert(QStringLiteral("endDate"), endDate);
    body.insert(QStringLiteral("data"), summary);
    vqfacade::callShowing(
        "处理中...", VQAPIService::sharedInstance(), QStringLiteral("auth/mobile/shop/dailycashiersummaries/add/"),
        body,
        [successBlock = std::move(successBlock)](const QJsonObject&) {
            if (successBlock)
                successBlock();
        },
        std::move(failureBlock));
}
