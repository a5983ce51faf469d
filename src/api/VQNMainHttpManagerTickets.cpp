// Reversal of paid tickets, the cloud's ticket history as the system's own
// orders, goods orders and the chain's store list.

#include "api/VQNMainHttpManager.h"

#include "account/VQCashier.h"
#include "account/VQNStore.h"
#include "api/VQAPIService.h"
#include "api/VQAPIService2.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "api/VQPostBackParameter.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnit.h"
#include "catalog/VQProductUnitDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/time/DateFormats.h"
#include "orders/VQNHistoryOrder.h"
#include "payment/VQTicketPayment.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ThreadChecks.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQNReverTicketItem.h"
#include "sale/order/VQOrder.h"
#include "stock/VQBooking.h"

#include <QJsonArray>
#include <QVariant>

#include <any>
#include <utility>

namespace vqnmainhttpmanagertickets_detail {

using OrderList = VQNMainHttpManager::OrderList;

// The history tickets of an answer array as orders without lines: known to
// the cloud, and each given the member the caller asked about.
OrderList ordersFromHistory(const QJsonValue& tickets, const std::shared_ptr<VQMember>& member)
{
    OrderList orders;
    for (const QJsonValue& element : tickets.toArray()) {
        if (!element.isObject())
            continue;
        const auto ticket = VQNHistoryOrder::fromJson(element.toObject());
        auto order = std::make_shared<VQOrder>();
        order->uid = ticket->uid;
        order->cashierUid = ticket->cashierUid;
        order->memberUid = ticket->customerUid;
        order->datetime = VQOrder::dateFromText(ticket->datetime);
        order->discount = ticket->discount;
        order->netAmount = ticket->totalAmount;
        order->netProfit = ticket->totalProfit;
        order->deductAmount = ticket->rounding;
        order->realReceiveAmount = ticket->totalAmount;
        order->locked = ticket->locked;
        order->refund = ticket->refund;
        order->reversed = ticket->reversed;
        order->sent = 1;
        order->sn = ticket->sn;
        order->member = member;
        orders.append(std::move(order));
    }
    return orders;
}

// An attribute of a cloud line in the line's remark form; keys only for the
// values the cloud gave.
QJsonObject attributeRemark(const QJsonObject& attribute)
{
    static const std::pair<const char*, const char*> kKeys[] = {{"name", "attributeName"},
                                                                 {"group", "attributeGroup"},
                                                                 {"price", "attributeValue"},
                                                                 {"id", "productAttributeUid"}};
    QJsonObject remark;
    for (const auto& [key, source] : kKeys) {
        const QJsonValue value = attribute.value(QLatin1String(source));
        if (!value.isUndefined() && !value.isNull())
            remark.insert(QLatin1String(key), value);
    }
    return remark;
}

// The cloud lines as cart lines, each with its product when the catalogue
// has it (all looked up in one database block).
QList<std::shared_ptr<VQItem>> itemsFromTicket(const QJsonValue& lines)
{
    QList<std::shared_ptr<VQItem>> items;
    QList<std::shared_ptr<VQNHistoryItem>> sources;
    for (const QJsonValue& element : lines.toArray()) {
        if (element.isObject())
            sources.append(VQNHistoryItem::fromJson(element.toObject()));
    }
    QList<std::shared_ptr<VQProduct>> products(sources.size());
    if (!sources.isEmpty()) {
        VQDatabase::inDatabase([&](DBConnection& db) {
            for (qsizetype i = 0; i < sources.size(); ++i)
                products[i] = VQProductDao::findByUid(sources.at(i)->productUid, db);
        });
    }
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const VQNHistoryItem& line = *sources.at(i);
        auto item = std::make_shared<VQItem>();
        item->orderUid = line.orderUid;
        item->productUid = line.productUid;
        item->promotionRuleUid = line.promotionRuleUid;
        item->productName = line.name;
        item->productIsMemberDiscount = line.isCustomerDiscount;
        item->productBuyingPrice = line.buyPrice;
        item->memberDiscount = line.customerDiscount;
        item->productMemberPrice = line.customerPrice;
        item->discount = line.discount;
        item->productSellingPrice = line.sellPrice;
        item->netAmount = line.totalAmount;
        item->netProfit = line.totalProfit;
        item->quantity = line.quantity;
        item->setProduct(products.at(i));
        item->guiderUids = line.guiderUidList.isEmpty() ? line.saleGuiderUids : line.guiderUidList;
        for (const QJsonObject& attribute : line.ticketItemAttributes)
            item->existingRemark.append(attributeRemark(attribute));
        items.append(std::move(item));
    }
    return items;
}

// Payments as records. The cloud gives amounts as numbers or as texts
// ("6.00"); a stored payment line reads only numbers, so a text is read here
// (one that holds no number gives 0).
std::optional<VQNMainHttpManager::PaymentList> paymentsFromTicket(const QJsonValue& payments)
{
    if (!payments.isArray())
        return std::nullopt;
    VQNMainHttpManager::PaymentList list;
    for (const QJsonValue& element : payments.toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject json = element.toObject();
        auto payment = VQTicketPayment::fromJsonData(json);
        const QJsonValue amount = json.value(QStringLiteral("amount"));
        if (amount.isDouble() || amount.isString()) {
            const platform::Decimal value = foundation::decimalValue(amount);
            payment->amount = value.isNaN() ? platform::Decimal::zero() : value;
        }
        list.append(std::move(payment));
    }
    return list;
}

struct TicketDetails {
    QList<std::shared_ptr<VQItem>> items;
    QJsonValue remark;
    std::optional<VQNMainHttpManager::PaymentList> payments;
};

// The price as text with exactly two decimal places.
QString twoPlaces(const platform::Decimal& price)
{
    const QString text = price.rounded(2, platform::Decimal::RoundingMode::Plain).stringValue();
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return text + QStringLiteral(".00");
    return text + QString(2 - (text.size() - dot - 1), QLatin1Char('0'));
}

QVariantMap bookingLine(const VQBookingItem& line)
{
    QVariantMap entry{{QStringLiteral("productUid"), QVariant::fromValue<qint64>(line.productUid)},
                      {QStringLiteral("quantity"), QVariant::fromValue(line.quantity)},
                      {QStringLiteral("supplierUid"), QVariant::fromValue<qint64>(line.supplierUid)},
                      {QStringLiteral("productUnitUid"), QVariant::fromValue<qint64>(line.productUnitUid)}};
    // A line without its product has no buying price to send: the head office
    // prices it then, rather than taking a made-up zero.
    if (line.product && !line.product->buyingPrice.isNaN())
        entry.insert(QStringLiteral("productUnitPrice"), twoPlaces(line.product->buyingPrice));
    if (const auto unit = VQProductUnitDao::findByUid(line.productUnitUid))
        entry.insert(QStringLiteral("giftProductUnitName"), unit->name);
    return entry;
}

} // namespace vqnmainhttpmanagertickets_detail

namespace ticketdetail = vqnmainhttpmanagertickets_detail;

void VQNMainHttpManager::requestReverse(const OrderList& tickets, const QString& remark, VoidBlock successBlock,
                                        FailureBlock failureBlock)
{
    const QString reverTime = DateFormats::string(platform::Clock::now());
    const auto cashier = VQAppContext::getCashier();
    const std::int64_t cashierUid = cashier ? cashier->uid : 0;
    QVariantList items;
    for (const std::shared_ptr<VQOrder>& ticket : tickets) {
        VQNReverTicketItem item;
        item.ticketUid = ticket ? ticket->uid : 0;
        item.cashierUid = cashierUid;
        item.reverTime = reverTime;
        item.remark = remark;
        items.append(item.toVariantMap());
    }
    const QVariantMap body{{QStringLiteral("account"), vqfacade::account()},
                           {QStringLiteral("reverTicketItems"), items}};
    // Queued before the request starts, so the answer's hiding comes after it
    // whichever thread this runs on.
    platform::DispatchQueue::main()->async([] { vqfacade::showProgress("正在反结账..."); });
    vqfacade::call(
        VQAPIService::sharedInstance(), QStringLiteral("auth/tickets/reverse/v2"), body,
        [successBlock = vqfacade::orNothing(std::move(successBlock))](const QJsonObject&) {
            vqfacade::hideProgress();
            successBlock();
        },
        [failureBlock = vqfacade::orNothing(std::move(failureBlock))](const VQError& error) {
            vqfacade::hideProgress();
            failureBlock(error);
        });
}

void VQNMainHttpManager::requestCustomerHistoryTickets(const QVariantMap& query, const CursorPtr& postBackParameter,
                                                       const std::shared_ptr<VQMember>& member,
                                                       HistoryPageBlock successBlock, FailureBlock failureBlock)
{
    platform::assertMainThread();
    struct Page {
        std::int32_t pageSize = 0;
        CursorPtr next;
        OrderList orders;
    };
    QVariantMap body = query;
    if (postBackParameter)
        body.insert(QStringLiteral("postBackParameter"), postBackParameter->toJsonObject().toVariantMap());
    // The conversion runs on the worker thread: a long history must not hold
    // up the counter.
    VQAPIService2::sharedInstance().callPathWithUrl(
        QStringLiteral("pos/v1/ticket/queryCustomerHistoryTickets"), VQAPIRequestObject(body),
        [member](const QJsonValue& answer) {
            const QJsonObject data = answer.toObject().value(QStringLiteral("data")).toObject();
            Page page;
            page.pageSize = foundation::intValue(data.value(QStringLiteral("pageSize")));
            const QJsonValue cursor = data.value(QStringLiteral("postBackParameter"));
            if (cursor.isObject())
                page.next = std::make_shared<VQPostBackParameter>(VQPostBackParameter::fromJson(cursor.toObject()));
            page.orders = ticketdetail::ordersFromHistory(data.value(QStringLiteral("result")), member);
            return std::any(std::move(page));
        },
        [successBlock = vqfacade::orNothing(std::move(successBlock))](const std::any& object) {
            if (const Page* page = std::any_cast<Page>(&object))
                successBlock(page->pageSize, page->next, page->orders);
            else
                successBlock(0, nullptr, {});
        },
        vqfacade::orNothing(std::move(failureBlock)));
}

void VQNMainHttpManager::requestCustomerHistoryTicketDetails(const QVariantMap& query,
                                                             const CursorPtr& postBackParameter,
                                                             const std::shared_ptr<VQMember>& member,
                                                             HistoryBlock successBlock, FailureBlock failureBlock)
{
    platform::assertMainThread();
    VQAPIService2::sharedInstance().callPathWithUrl(
        QStringLiteral("pos/v1/ticket/queryCustomerHistoryTicketSimpleDetails"), VQAPIRequestObject(query),
        [member](const QJsonValue& answer) {
            return std::any(ticketdetail::ordersFromHistory(answer.toObject().value(QStringLiteral("data")), member));
        },
        [postBackParameter, successBlock = vqfacade::orNothing(std::move(successBlock))](const std::any& object) {
            const OrderList* orders = std::any_cast<OrderList>(&object);
            successBlock(postBackParameter, orders ? *orders : OrderList());
        },
        vqfacade::orNothing(std::move(failureBlock)));
}

void VQNMainHttpManager::requestCustomerTicketDetails(const QVariantMap& body, TicketDetailsBlock successBlock,
                                                      FailureBlock failureBlock)
{
    platform::assertMainThread();
    vqfacade::showProgress("正常查询单据详情...");
    VQAPIService2::sharedInstance().callPathWithUrl(
        QStringLiteral("pos/v1/ticket/queryTicketDetails"), VQAPIRequestObject(body),
        [](const QJsonValue& answer) {
            const QJsonObject data = answer.toObject().value(QStringLiteral("data")).toObject();
            ticketdetail::TicketDetails details;
            details.remark = data.value(QStringLiteral("remark"));
            details.items = ticketdetail::itemsFromTicket(data.value(QStringLiteral("ticketItems")));
            details.payments = ticketdetail::paymentsFromTicket(data.value(QStringLiteral("ticketpayments")));
            return std::any(std::move(details));
        },
        [successBlock = vqfacade::orNothing(std::move(successBlock))](const std::any& object) {
            vqfacade::hideProgress();
            if (const auto* details = std::any_cast<ticketdetail::TicketDetails>(&object))
                successBlock(details->items, details->remark, details->payments);
            else
                successBlock({}, QJsonValue(QJsonValue::Undefined), std::nullopt);
        },
        [failureBlock = vqfacade::orNothing(std::move(failureBlock))](const VQError& error) {
            vqfacade::hideProgress();
            failureBlock(error);
        });
}

void VQNMainHttpManager::requestBooking(const std::shared_ptr<VQBooking>& booking, VoidBlock completionBlock,
                                        FailureBlock failureBlock)
{
    platform::assertMainThread();
    QVariantMap body;
    QVariantList lines;
    if (booking) {
        if (!booking->remarks.isEmpty())
            body.insert(QStringLiteral("remarks"), booking->remarks);
        for (const std::shared_ptr<VQBookingItem>& line : booking->sdkProductRequestItems) {
            if (line)
                lines.append(ticketdetail::bookingLine(*line));
        }
    }
    body.insert(QStringLiteral("sdkProductRequestItems"), lines);
    body.insert(QStringLiteral("account"), vqfacade::account());
    vqfacade::callShowing(
        "订货...", VQAPIService::sharedInstance(), QStringLiteral("auth/productrequest/add/"), body,
        [completionBlock = vqfacade::orNothing(std::move(completionBlock))](const QJsonObject&) { completionBlock(); },
        [failureBlock = vqfacade::orNothing(std::move(failureBlock))](const VQError& error) {
            vqfacade::showAlert(error.errorMessage);
            failureBlock(error);
        });
}

void VQNMainHttpManager::requestStoresWithCompletionBlock(StoresBlock completionBlock, FailureBlock failureBlock)
{
    platform::assertMainThread();
    vqfacade::callShowing(
        "正在获取门店数据...", VQAPIService::sharedInstance(), QStringLiteral("auth/pad/usergroups/users/get/"),
        {{QStringLiteral("account"), vqfacade::account()}},
        [completionBlock = vqfacade::orNothing(std::move(completionBlock))](const QJsonObject& answer) {
            const auto option = VQAppContext::getUserOption();
            const std::int64_t ownId = option ? option->userId : 0;
            QList<std::shared_ptr<VQNStore>> stores;
            for (const QJsonValue& element : answer.value(QStringLiteral("sdkUsers")).toArray()) {
                if (!element.isObject())
                    continue;
                auto store = VQNStore::fromJson(element.toObject());
                if (store->enable && store->_id != ownId)
                    stores.append(std::move(store));
            }
            completionBlock(stores);
        },
        vqfacade::orNothing(std::move(failureBlock)));
}
