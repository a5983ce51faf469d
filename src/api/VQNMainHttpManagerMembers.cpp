// Stock queries, member lookup, card queries, the member's attached
// information and member maintenance.

#include "api/VQNMainHttpManager.h"

#include "api/VQAPIService.h"
#include "api/VQAPIService2.h"
#include "api/VQAPIRequestObject.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "api/VQRecordMapping.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQAppContext.h"
#include "foundation/time/DateFormats.h"
#include "foundation/json/JsonHelpers.h"
#include "members/VQCouponCodeDto.h"
#include "members/VQCustomerDiscountTimeModel.h"
#include "members/VQCustomerExt.h"
#include "members/VQCustomerPassProduct.h"
#include "members/VQCustomerTagDao.h"
#include "members/VQCustomerTagMapping.h"
#include "members/VQMember.h"
#include "members/VQMemberCategory.h"
#include "members/VQMemberUpdate.h"
#include "members/VQNLocalCoupon.h"
#include "members/VQShoppingCardManager.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/prompts/Prompts.h"
#include "promotion/VQPromotionCouponDao.h"
#include "promotion/VQPromotionRuleDao.h"
#include "sale/VQNProductAssist.h"

#include <QJsonArray>

#include <any>

namespace vqnmainhttpmanagermembers_detail {

bool isEnabled(const QJsonObject& member)
{
    return foundation::boolValue(member.value(QStringLiteral("enable")));
}

// Hands "data" on as it came; nothing for a missing or null value.
std::optional<QJsonValue> rawData(const QJsonObject& answer)
{
    const QJsonValue data = answer.value(QStringLiteral("data"));
    if (data.isUndefined() || data.isNull())
        return std::nullopt;
    return data;
}

void sendForData(const QString& path, const QVariantMap& body, const VQNMainHttpManager::DataBlock& block)
{
    vqfacade::call(
        VQAPIService2::sharedInstance(), path, body,
        [block](const QJsonObject& answer) {
            if (block)
                block(rawData(answer));
        },
        [block](const VQError&) {
            if (block)
                block(std::nullopt);
        });
}

std::shared_ptr<VQNLocalCoupon> localCoupon(const VQCouponCodeDto& code)
{
    const std::shared_ptr<VQPromotionCoupon> coupon = VQPromotionCouponDao::findByCouponUid(code.promotionCouponUid);
    if (!coupon)
        return nullptr; // the device does not know the template: the code is not offered
    const std::shared_ptr<VQPromotionRule> rule = VQPromotionRuleDao::findByPromotionCouponUid(code.promotionCouponUid);
    auto local = std::make_shared<VQNLocalCoupon>();
    static_cast<VQPromotionCoupon&>(*local) = *coupon;
    local->enable = code.state;
    local->canStartUse = code.canStartUse;
    local->code = code.code;
    local->createdDateTime = code.createdDateTime;
    if (!code.startDate.isEmpty())
        local->startDate = code.startDate;
    if (!code.expiredDate.isEmpty())
        local->endDate = code.expiredDate;
    if (rule) {
        local->forEShop = rule->forEShop;
        local->forRShop = rule->forRShop;
        local->forCustomer = rule->forCustomer;
    }
    // A code never counts as created before its template starts. A start
    // text too short to hold a date leaves the creation time alone.
    if (local->startDateStr.size() >= 19) {
        const QString start = local->startDateStr.left(19);
        const QDateTime startDate = DateFormats::dateFromString(start);
        const QDateTime created = DateFormats::dateFromString(local->createdDateTime);
        if (startDate.isValid() && created.isValid() && startDate > created)
            local->createdDateTime = start;
    }
    return local;
}

struct AttachedInfo {
    QList<std::shared_ptr<VQCustomerPassProduct>> passProducts;
    VQNMainHttpManager::ShoppingCardList shoppingCards;
    QList<std::shared_ptr<VQNLocalCoupon>> coupons;
    QList<std::shared_ptr<VQCustomerTag>> tags;
    std::shared_ptr<VQCustomerDiscountTimeModel> discountTime;
};

AttachedInfo convertAttachedInfo(const QJsonObject& data)
{
    AttachedInfo info;
    info.passProducts = recordmapping::records<VQCustomerPassProduct>(data.value(QStringLiteral("customerPassProducts")));
    for (const std::shared_ptr<VQCustomerPassProduct>& passProduct : info.passProducts) {
        if (!passProduct->customerPassProductItemsJson.isEmpty())
            passProduct->customerPassProductItems =
                recordmapping::records<VQCustomerPassProductItem>(passProduct->customerPassProductItemsJson);
    }
    info.shoppingCards = VQShoppingCardManager::localShoppingCards(data.value(QStringLiteral("shoppingCards")));
    for (const std::shared_ptr<VQCouponCodeDto>& code :
         recordmapping::records<VQCouponCodeDto>(data.value(QStringLiteral("couponCodeDtos")))) {
        if (std::shared_ptr<VQNLocalCoupon> coupon = localCoupon(*code))
            info.coupons.append(coupon);
    }
    for (const std::shared_ptr<VQCustomerTagMapping>& link :
         recordmapping::records<VQCustomerTagMapping>(data.value(QStringLiteral("customerTags")))) {
        if (std::shared_ptr<VQCustomerTag> tag = VQCustomerTagDao::findByUid(link->customerTagUid))
            info.tags.append(tag);
    }
    const QJsonValue discountTime = data.value(QStringLiteral("customerDistimeTime"));
    if (discountTime.isObject())
        info.discountTime = recordmapping::record<VQCustomerDiscountTimeModel>(discountTime.toObject());
    return info;
}

void sendForFlag(const char* progressText, VQAPIContextService& service, const QString& path, const QVariantMap& body,
                 const VQNMainHttpManager::FlagBlock& block)
{
    vqfacade::callShowing(
        progressText, service, path, body,
        [block](const QJsonObject&) {
            if (block)
                block(true);
        },
        [block](const VQError& error) {
            vqfacade::showAlert(error.errorMessage);
            if (block)
                block(false);
        });
}

} // namespace vqnmainhttpmanagermembers_detail

namespace membersdetail = vqnmainhttpmanagermembers_detail;

// ---- Stock queries and member lookup --------------------------------------

void VQNMainHttpManager::getProductStock(const std::shared_ptr<VQProduct>& product, VoidBlock block)
{
    platform::assertMainThread();
    if (!product) {
        if (block)
            block();
        return;
    }
    QVariantMap body{{QStringLiteral("account"), vqfacade::account()},
                     {QStringLiteral("productUids"), QVariantList{QVariant::fromValue<qint64>(product->uid)}}};
    const QString password = VQAppContext::getPassword();
    if (!password.isNull())
        body.insert(QStringLiteral("password"), password);
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/product/queryStockByProductUids/"), body,
        [product, block](const QJsonObject& answer) {
            const QJsonValue data = answer.value(QStringLiteral("data"));
            const QJsonArray stocks =
                data.isObject() ? data.toObject().value(QStringLiteral("totalProductStockList")).toArray() : data.toArray();
            if (!stocks.isEmpty() && stocks.first().isObject()) {
                const QString stockText = foundation::textValue(stocks.first().toObject().value(QStringLiteral("stock")));
                platform::Decimal stock = platform::Decimal::fromString(stockText);
                if (stock.isNaN())
                    stock = platform::Decimal();
                VQDatabase::inDatabase([&](DBConnection& db) {
                    if (!VQProductDao::updateCloudStock(stock.doubleValue(), platform::Decimal(product->uid), db))
                        qCWarning(lcDatabase) << "the product's cloud stock was not saved";
                });
                product->stock = stock;
            }
            if (block)
                block();
        },
        [block](const VQError&) {
            if (block)
                block();
        });
}

void VQNMainHttpManager::getAllProductsStockWithCompletionBlock(VoidBlock block)
{
    platform::assertMainThread();
    vqfacade::showProgress("正在更新商品库存...");
    VQAPIService::sharedInstance().callPathWithUrl(
        QStringLiteral("auth/pad/products/get/stock/"),
        VQAPIRequestObject(QVariantMap{{QStringLiteral("account"), vqfacade::account()}}),
        // On the answer's worker: a whole store's stock is one long transaction,
        // which must never hold up the screen. Only the outcome goes to the main queue.
        [](const QJsonValue& answer) {
            return std::any(VQNProductAssist::updateCloudStockUseTransactionWithProductList(
                answer.toObject().value(QStringLiteral("productStocks")).toArray()));
        },
        [block](const std::any& object) {
            vqfacade::hideProgress();
            const bool* written = std::any_cast<bool>(&object);
            if (!written || !*written)
                qCWarning(lcDatabase) << "the products' cloud stock was not all saved";
            if (block)
                block();
        },
        [block](const VQError&) {
            vqfacade::hideProgress();
            if (block)
                block();
        });
}

void VQNMainHttpManager::getMemberInfoWithCode(const QString& code, MemberBlock withCompletionBlock)
{
    platform::assertMainThread();
    if (code.isEmpty()) {
        if (withCompletionBlock)
            withCompletionBlock(nullptr);
        return;
    }
    vqfacade::call(
        VQAPIService::sharedInstance(), QStringLiteral("auth/customer/get/"),
        {{QStringLiteral("number"), code}, {QStringLiteral("account"), vqfacade::account()}},
        [withCompletionBlock](const QJsonObject& answer) {
            const QJsonValue member = answer.value(QStringLiteral("sdkCustomer"));
            if (member.isObject() && membersdetail::isEnabled(member.toObject())) {
                if (withCompletionBlock)
                    withCompletionBlock(VQMember::initWithJsonData(member.toObject()));
                return;
            }
            vqfacade::showAlert(vqfacade::text("该会员已禁用"));
            if (withCompletionBlock)
                withCompletionBlock(nullptr);
        },
        [withCompletionBlock](const VQError& error) {
            vqfacade::showAlert(error.errorMessage);
            if (withCompletionBlock)
                withCompletionBlock(nullptr);
        });
}

void VQNMainHttpManager::getMemberWithCustomerUid(std::int64_t customerUid, bool needFullInfo,
                                                  MemberWithExtBlock completionBlock)
{
    platform::assertMainThread();
    if (customerUid == 0) {
        if (completionBlock)
            completionBlock(nullptr, nullptr);
        return;
    }
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/customer/queryCustomerByUid"),
        {{QStringLiteral("customrUid"), QVariant::fromValue<qint64>(customerUid)},
         {QStringLiteral("needFullInfo"), needFullInfo ? 1 : 0},
         {QStringLiteral("account"), vqfacade::account()}},
        [completionBlock](const QJsonObject& answer) {
            const QJsonValue data = answer.value(QStringLiteral("data"));
            const QJsonObject object = data.toObject();
            std::shared_ptr<VQMember> member;
            if (!object.isEmpty() && membersdetail::isEnabled(object))
                member = VQMember::initWithJsonData(object);
            std::shared_ptr<VQCustomerExt> ext;
            if (data.isObject())
                ext = recordmapping::record<VQCustomerExt>(object);
            if (completionBlock)
                completionBlock(member, ext);
        },
        [completionBlock](const VQError&) {
            if (completionBlock)
                completionBlock(nullptr, nullptr);
        });
}

void VQNMainHttpManager::getMembersWithText(const QString& text, MembersBlock completionBlock)
{
    platform::assertMainThread();
    if (VQUserConfigAssist::isMemberQueryCustomer())
        getMembersWithCardNumber(text, std::move(completionBlock));
    else
        getMembersWithKeyword(text, std::move(completionBlock));
}

void VQNMainHttpManager::getMembersWithCardNumber(const QString& text, MembersBlock completionBlock)
{
    platform::assertMainThread();
    if (text.isEmpty()) {
        if (completionBlock)
            completionBlock(std::nullopt);
        return;
    }
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/customer/queryCustomerByNumber"),
        {{QStringLiteral("customerNumber"), text.trimmed()},
         {QStringLiteral("account"), vqfacade::account()},
         {QStringLiteral("needFullInfo"), QStringLiteral("1")}},
        [completionBlock](const QJsonObject& answer) {
            const QJsonObject data = answer.value(QStringLiteral("data")).toObject();
            std::optional<MemberList> members;
            // An exact card number finds the member whether or not it is enabled.
            if (!data.isEmpty())
                members = MemberList{VQMember::initWithJsonData(data)};
            if (completionBlock)
                completionBlock(members);
        },
        [completionBlock](const VQError&) {
            if (completionBlock)
                completionBlock(std::nullopt);
        });
}

void VQNMainHttpManager::getMembersWithKeyword(const QString& text, MembersBlock completionBlock)
{
    platform::assertMainThread();
    if (text.isEmpty()) {
        if (completionBlock)
            completionBlock(std::nullopt);
        return;
    }
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/customer/queryCustomerPage"),
        {{QStringLiteral("number"), text.trimmed()}, {QStringLiteral("account"), vqfacade::account()}},
        [completionBlock](const QJsonObject& answer) {
            const QJsonArray result =
                answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("result")).toArray();
            MemberList members;
            for (const QJsonValue& element : result) {
                if (element.isObject() && membersdetail::isEnabled(element.toObject()))
                    members.append(VQMember::initWithJsonData(element.toObject()));
            }
            if (completionBlock)
                completionBlock(members.isEmpty() ? std::nullopt : std::optional<MemberList>(members));
        },
        [completionBlock](const VQError&) {
            if (completionBlock)
                completionBlock(std::nullopt);
        });
}

// ---- Shopping-card and prepaid-card queries -------------------------------

void VQNMainHttpManager::queryCustomerShoppingCardsWithMember(const std::shared_ptr<VQMember>& member,
                                                              ShoppingCardsBlock withCompletionBlock)
{
    platform::assertMainThread();
    if (!member) {
        if (withCompletionBlock)
            withCompletionBlock(std::nullopt);
        return;
    }
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/shoppingCard/queryCustomerShoppingCards"),
        {{QStringLiteral("customerUid"), QVariant::fromValue<qint64>(member->uid)},
         {QStringLiteral("account"), vqfacade::account()}},
        [withCompletionBlock](const QJsonObject& answer) {
            const QJsonArray cards = answer.value(QStringLiteral("data")).toArray();
            std::optional<ShoppingCardList> result;
            if (!cards.isEmpty())
                result = VQShoppingCardManager::localShoppingCards(cards);
            if (withCompletionBlock)
                withCompletionBlock(result);
        },
        [withCompletionBlock](const VQError&) {
            if (withCompletionBlock)
                withCompletionBlock(std::nullopt);
        });
}

void VQNMainHttpManager::getPrepaidCardWithStartCardNum(const QString& startCardNum, const QString& endCardNum,
                                                        DataBlock completionBlock)
{
    platform::assertMainThread();
    membersdetail::sendForData(QStringLiteral("pos/v1/prepaidCard/queryNoActiveCardsByNumberRange"),
                               {{QStringLiteral("startNumber"), startCardNum},
                                {QStringLiteral("endNumber"), endCardNum},
                                {QStringLiteral("account"), vqfacade::account()}},
                               completionBlock);
}

void VQNMainHttpManager::getPrepaidCardWithKeyword(const QString& keyword, DataBlock completionBlock)
{
    platform::assertMainThread();
    if (keyword.isEmpty()) {
        if (completionBlock)
            completionBlock(std::nullopt);
        return;
    }
    membersdetail::sendForData(QStringLiteral("pos/v1/prepaidCard/queryPrepaidCard"),
                               {{QStringLiteral("number"), keyword}, {QStringLiteral("account"), vqfacade::account()}},
                               completionBlock);
}

void VQNMainHttpManager::getPrepaidCardDetailListWithKeyword(const QString& keyword, DataBlock completionBlock)
{
    platform::assertMainThread();
    if (keyword.isEmpty()) {
        if (completionBlock)
            completionBlock(std::nullopt);
        return;
    }
    membersdetail::sendForData(QStringLiteral("pos/v1/prepaidCard/queryPrepaidCardUsedLogs"),
                               {{QStringLiteral("number"), keyword}, {QStringLiteral("account"), vqfacade::account()}},
                               completionBlock);
}

void VQNMainHttpManager::getPrepaidCardDetailWithTicketUid(const QString& ticketUid, DataBlock completionBlock)
{
    platform::assertMainThread();
    if (foundation::longLongValue(QJsonValue(ticketUid)) <= 0) {
        if (completionBlock)
            completionBlock(std::nullopt);
        return;
    }
    membersdetail::sendForData(QStringLiteral("pos/v1/ticket/queryTicketDetails"),
                               {{QStringLiteral("ticketUid"), ticketUid},
                                {QStringLiteral("account"), vqfacade::account()}},
                               completionBlock);
}

// ---- Member attached information ------------------------------------------

void VQNMainHttpManager::queryAttachedInfoWithCustomerUid(std::int64_t customerUid, AttachedInfoBlock completionBlock,
                                                          FailureBlock failureBlock)
{
    platform::assertMainThread();
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/customer/queryAttachedInfo"),
        {{QStringLiteral("account"), vqfacade::account()},
         {QStringLiteral("customerUid"), QString::number(customerUid)},
         {QStringLiteral("needShoppingCard"), 1},
         {QStringLiteral("needPassProduct"), 1},
         {QStringLiteral("needCouponCode"), 1},
         {QStringLiteral("needCustomerTag"), 1},
         {QStringLiteral("needCustomerDiscountTime"), 1}},
        [completionBlock](const QJsonObject& answer) {
            const QJsonObject data = answer.value(QStringLiteral("data")).toObject();
            // The local lookups keep off the main thread.
            platform::dispatchGlobal([completionBlock, data] {
                auto info = std::make_shared<membersdetail::AttachedInfo>(membersdetail::convertAttachedInfo(data));
                platform::dispatchMain([completionBlock, info] {
                    if (completionBlock)
                        completionBlock(info->passProducts, info->shoppingCards, info->coupons, info->tags,
                                        info->discountTime);
                });
            });
        },
        [failureBlock](const VQError& error) {
            vqfacade::showAlert(vqfacade::text("获取会员数据失败"));
            if (failureBlock)
                failureBlock(error);
        });
}

// ---- Member maintenance, points and recharge ------------------------------

void VQNMainHttpManager::manualPointExchangeWithCustomerUid(std::int64_t customerUid,
                                                            const platform::Decimal& pointToExchange,
                                                            const QString& remark, FlagBlock completionBlock)
{
    platform::assertMainThread();
    membersdetail::sendForFlag("处理中...", VQAPIService::sharedInstance(),
                               QStringLiteral("auth/pad/customer/pointexchange"),
                               {{QStringLiteral("pointToExchange"), QVariant::fromValue(pointToExchange)},
                                {QStringLiteral("customerUid"), QString::number(customerUid)},
                                {QStringLiteral("account"), vqfacade::account()},
                                {QStringLiteral("remark"), remark.isNull() ? QStringLiteral("") : remark}},
                               completionBlock);
}

void VQNMainHttpManager::getMemberCatetgoryListWithCompletionBlock(CategoriesBlock block)
{
    platform::assertMainThread();
    vqfacade::callShowing(
        "正在获取会员分类信息...", VQAPIService::sharedInstance(), QStringLiteral("auth/customercategories/get/"),
        {{QStringLiteral("account"), vqfacade::account()}},
        [block](const QJsonObject& answer) {
            if (block)
                block(recordmapping::records<VQMemberCategory>(answer.value(QStringLiteral("sdkCustomerCategories"))));
        },
        [block](const VQError& error) {
            vqfacade::showAlert(error.errorMessage);
            if (block)
                block(std::nullopt);
        });
}

void VQNMainHttpManager::updateCustomerWithMemberUpdate(const std::shared_ptr<VQMemberUpdate>& memberUpdate,
                                                        FlagBlock completionBlock)
{
    platform::assertMainThread();
    vqfacade::showProgress("更新会员信息...");
    const QVariantMap fields = memberUpdate ? memberUpdate->requestParameters() : QVariantMap();
    if (fields.isEmpty()) {
        vqfacade::hideProgress();
        vqfacade::showAlert(vqfacade::text("数据错误，请检查"));
        if (completionBlock)
            completionBlock(false);
        return;
    }
    QVariantMap body{{QStringLiteral("account"), vqfacade::account()}};
    body.insert(fields);
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/customer/updateCustomer"), body,
        [completionBlock](const QJsonObject&) {
            vqfacade::hideProgress();
            if (completionBlock)
                completionBlock(true);
        },
        [completionBlock](const VQError& error) {
            vqfacade::hideProgress();
            vqfacade::showAlert(error.errorMessage);
            if (completionBlock)
                completionBlock(false);
        });
}

void VQNMainHttpManager::addCustomerWithMemberUpdate(const std::shared_ptr<VQMemberUpdate>& memberUpdate,
                                                     FlagBlock completionBlock)
{
    platform::assertMainThread();
    if (!memberUpdate) {
        if (completionBlock)
            completionBlock(false);
        return;
    }
    vqfacade::callShowing(
        "正在添加会员...", VQAPIService::sharedInstance(), QStringLiteral("auth/pad/customer/add/"),
        {{QStringLiteral("sdkCustomer"), memberUpdate->toNewMemberJsonData()},
         {QStringLiteral("account"), vqfacade::account()},
         {QStringLiteral("ignoreSamePhone"), memberUpdate->ignoreSamePhone}},
        [completionBlock](const QJsonObject&) {
            if (completionBlock)
                completionBlock(true);
        },
        [memberUpdate, completionBlock](const VQError& error) {
            // Asked once: a request that already said "add anyway" and still
            // fails ends like any other failure.
            if (error.serverErrorCode != 2017 || memberUpdate->ignoreSamePhone != 0) {
                vqfacade::showAlert(error.errorMessage);
                if (completionBlock)
                    completionBlock(false);
                return;
            }
            platform::Prompts::Alert prompt;
            prompt.title = error.errorMessage;
            prompt.message = QStringLiteral("");
            prompt.buttons = {{vqfacade::text("不在新增"), platform::Prompts::ButtonStyle::Cancel},
                              {vqfacade::text("继续添加"), platform::Prompts::ButtonStyle::Default}};
            platform::Prompts::shared().alert(prompt, [memberUpdate, completionBlock](int button) {
                if (button == 1) {
                    memberUpdate->ignoreSamePhone = 1;
                    addCustomerWithMemberUpdate(memberUpdate, completionBlock);
                } else if (completionBlock) {
                    completionBlock(false);
                }
            });
        });
}

void VQNMainHttpManager::generalRecharge(const std::optional<QVariantMap>& rechargeDict, FlagBlock completionBlock)
{
    platform::assertMainThread();
    // Nothing to recharge is not a recharge that succeeded.
    if (!rechargeDict) {
        if (completionBlock)
            completionBlock(false);
        return;
    }
    QVariantMap body = vqfacade::withDateTimeText(*rechargeDict);
    body.insert(QStringLiteral("rechargeChannelCode"), QStringLiteral("4"));
    membersdetail::sendForFlag("处理中...", VQAPIService::sharedInstance(), QStringLiteral("auth/pad/customer/recharge/"),
                               body, completionBlock);
}

void VQNMainHttpManager::generalMemberCardRecharge(const std::optional<QVariantMap>& rechargeDict,
                                                   FlagBlock completionBlock)
{
    platform::assertMainThread();
    if (!rechargeDict) {
        if (completionBlock)
            completionBlock(false);
        return;
    }
    membersdetail::sendForFlag("处理中...", VQAPIService::sharedInstance(),
                               QStringLiteral("auth/pad/customer/card2card/recharge/"), *rechargeDict, completionBlock);
}

void VQNMainHttpManager::generalMemberPayUpgradeCategory(const std::optional<QVariantMap>& upgradeDict,
                                                         FlagBlock completionBlock)
{
    platform::assertMainThread();
    if (!upgradeDict) {
        if (completionBlock)
            completionBlock(false);
        return;
    }
    membersdetail::sendForFlag("处理中...", VQAPIService::sharedInstance(),
                               QStringLiteral("auth/customer/payUpgradeCategory/"), *upgradeDict, completionBlock);
}
