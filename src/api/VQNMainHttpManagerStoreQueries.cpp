// Queries of the second API that serve several parts of the store: stock
// by product, members with a birthday, pass-product checks and the default
// member category.

#include "api/VQNMainHttpManager.h"

#include "api/VQAPIService2.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "api/VQRecordMapping.h"
#include "catalog/VQProductStock.h"
#include "core/options/VQAppContext.h"
#include "foundation/json/JsonHelpers.h"
#include "members/VQMember.h"
#include "members/VQMemberCategory.h"
#include "passes/VQCustomerPassProductValidate.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QVariantList>

#include <utility>

namespace vqnmainhttpmanagerstorequeries_detail {

QVariantMap withAccount(QVariantMap body)
{
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    return body;
}

// The stocks of "data", nothing when it is missing or empty.
std::optional<VQNMainHttpManager::ProductStockList> stocksOf(const QJsonValue& answer)
{
    const QJsonArray data = answer.toObject().value(QStringLiteral("data")).toArray();
    if (data.isEmpty())
        return std::nullopt;
    return recordmapping::records<VQProductStock>(data);
}

void birthdays(const char* path, std::int32_t days, std::int32_t currentPage, std::int32_t pageSize,
               VQNMainHttpManager::BirthdayMembersBlock successBlock, VQNMainHttpManager::FailureBlock failureBlock)
{
    const QVariantMap body{{QStringLiteral("days"), days},
                           {QStringLiteral("currentPage"), currentPage},
                           {QStringLiteral("pageSize"), pageSize}};
    vqfacade::call(
        VQAPIService2::sharedInstance(), QString::fromLatin1(path), withAccount(body),
        [successBlock = std::move(successBlock)](const QJsonObject& answer) {
            const QJsonObject data = answer.value(QStringLiteral("data")).toObject();
            VQNMainHttpManager::MemberList members;
            for (const QJsonValue& element : data.value(QStringLiteral("result")).toArray()) {
                const QJsonObject member = element.toObject();
                if (foundation::boolValue(member.value(QStringLiteral("enable"))))
                    members.append(VQMember::initWithJsonData(member));
            }
            if (successBlock)
                successBlock(foundation::intValue(data.value(QStringLiteral("currPage"))),
                             foundation::intValue(data.value(QStringLiteral("pageSize"))),
                             foundation::longLongValue(data.value(QStringLiteral("totalSize"))), members);
        },
        std::move(failureBlock));
}

} // namespace vqnmainhttpmanagerstorequeries_detail

namespace storequeries = vqnmainhttpmanagerstorequeries_detail;

void VQNMainHttpManager::requestProductStockByProductUids(const std::optional<QVariantList>& productUids,
                                                          ProductStocksBlock successBlock,
                                                          UnPackFailureBlock failureBlock)
{
    QVariantMap body;
    if (productUids)
        body.insert(QStringLiteral("productUids"), *productUids);
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/product/queryStockByProductUids"),
        storequeries::withAccount(body),
        [successBlock = std::move(successBlock)](const QJsonObject& answer) {
            if (successBlock)
                successBlock(storequeries::stocksOf(answer));
        },
        [failureBlock = std::move(failureBlock)](const VQError& error) {
            if (failureBlock)
                failureBlock(error, storequeries::stocksOf(error.responseObject));
        });
}

void VQNMainHttpManager::requestQueryBirthdayCustomersWithDays(std::int32_t days, std::int32_t currentPage,
                                                               std::int32_t pageSize, BirthdayMembersBlock successBlock,
                                                               FailureBlock failureBlock)
{
    storequeries::birthdays("pos/v1/customer/queryBirthdayCustomers", days, currentPage, pageSize,
                            std::move(successBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestQueryLunarBirthdayCustomersWithDays(std::int32_t days, std::int32_t currentPage,
                                                                    std::int32_t pageSize,
                                                                    BirthdayMembersBlock successBlock,
                                                                    FailureBlock failureBlock)
{
    storequeries::birthdays("pos/v1/customer/queryLunarBirthdayCustomers", days, currentPage, pageSize,
                            std::move(successBlock), std::move(failureBlock));
}

void VQNMainHttpManager::validateCustomerPassproduct(std::int64_t customerUid,
                                                     const QList<std::int64_t>& customerPassProductUids,
                                                     PassProductChecksBlock successBlock, FailureBlock failureBlock)
{
    if (customerPassProductUids.isEmpty()) {
        if (failureBlock)
            failureBlock(vqfacade::localError(vqfacade::text("数据错误")));
        return;
    }
    QVariantList uids;
    for (const std::int64_t uid : customerPassProductUids)
        uids.append(QVariant::fromValue<qint64>(uid));
    const QVariantMap body{{QStringLiteral("customerUid"), QVariant::fromValue<qint64>(customerUid)},
                           {QStringLiteral("customerPassProductUids"), uids}};
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/passProduct/validateCustomerPassProduct"),
        storequeries::withAccount(body),
        [successBlock = std::move(successBlock)](const QJsonObject& answer) {
            if (successBlock)
                successBlock(recordmapping::records<VQCustomerPassProductValidate>(answer.value(QStringLiteral("data"))));
        },
        std::move(failureBlock));
}

void VQNMainHttpManager::getCustomerDefaultCatetgoryWithCompletionBlock(MemberCategoryBlock completionBlock)
{
    // Uid -1 with the flag: the cloud answers the store's default category.
    const QVariantMap body{{QStringLiteral("customerCategoryUid"), -1},
                           {QStringLiteral("queryDefaultCategoryWhenCustomerCategoryUidWrong"), 1}};
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/customer/queryCustomercategory"),
        storequeries::withAccount(body),
        [completionBlock](const QJsonObject& answer) {
            const QJsonValue data = answer.value(QStringLiteral("data"));
            if (completionBlock)
                completionBlock(data.isObject() ? recordmapping::record<VQMemberCategory>(data.toObject()) : nullptr);
        },
        [completionBlock](const VQError& error) {
            vqfacade::showAlert(error.errorMessage);
            if (completionBlock)
                completionBlock(nullptr);
        });
}
