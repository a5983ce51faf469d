// The run of a pay completion, the save with its after-sale work, and the
// printing at the end.

#include "payment/complete/VQNPayCompleteManager.h"

#include "account/VQNTradeVersionControl.h"
#include "api/VQNLogManager.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/neighbours/VQGuiderCommission.h"
#include "core/support/VQWebReportOper.h"
#include "devices/VQSoundService.h"
#include "members/VQGlobalVariableManager.h"
#include "members/VQLocalShoppingCard.h"
#include "members/VQMember.h"
#include "members/VQShoppingCard.h"
#include "members/VQShoppingCardCost.h"
#include "passes/VQPassProductManager.h"
#include "payment/VQJDPOSRecordDao.h"
#include "payment/VQPayInfo.h"
#include "payment/VQPayMethodHelper.h"
#include "payment/VQTicketPayment.h"
#include "payment/complete/VQCashierPopupCashboxControl.h"
#include "payment/complete/VQPayCompleteInfo.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/prompts/Prompts.h"
#include "printing/VQPrintManager.h"
#include "printing/VQThirdPartyPaymentTradeCertificatePrint.h"
#include "printing/VQValidateOnlinePayment.h"
#include "printing/kitchen/VQKitchenPrint.h"
#include "printing/kitchen/VQPrintingTemplateHelper.h"
#include "printing/receipt/VQTicketPrint.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderDao.h"
#include "sale/order/VQOrderNumberControl.h"
#include "sale/order/VQTicketTagControl.h"
#include "sale/upload/VQOrderAndDictConverter.h"
#include "sale/upload/VQOrderService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>

#include <utility>

Q_LOGGING_CATEGORY(lcPayComplete, "ledrix.payment.complete")

namespace vqnpaycompletemanager_detail {

constexpr std::int32_t kDrawerSound = 1;

// Card numbers in a log entry keep their last four digits only.
QString lastFour(const QString& number)
{
    return number.size() <= 4 ? number : QString(number.size() - 4, QLatin1Char('*')) + number.right(4);
}

bool isCardNumberKey(const QString& key)
{
    // A table card (plate) number is not a payment card's.
    const QString lower = key.toLower();
    return lower.contains(QLatin1String("card")) && !lower.contains(QLatin1String("table"))
        && (lower.endsWith(QLatin1String("no")) || lower.contains(QLatin1String("number")));
}

QJsonValue maskCardNumbers(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array.append(maskCardNumbers(element));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (isCardNumberKey(it.key()) && it.value().isString())
            it.value() = lastFour(it.value().toString());
        else
            it.value() = maskCardNumbers(it.value());
    }
    return object;
}

} // namespace vqnpaycompletemanager_detail

VQNPayCompleteManager::VQNPayCompleteManager() = default;

VQNPayCompleteManager::VQNPayCompleteManager(const VQPayCompleteInfo& info)
    : payCompleteInfo(std::make_shared<VQPayCompleteInfo>(info))
{ }

VQNPayCompleteManager::~VQNPayCompleteManager() = default;

void VQNPayCompleteManager::payComplete()
{
    // The block runs a manager of its own over the same record, so the run
    // outlives whoever started it.
    auto info = payCompleteInfo;
    platform::dispatchGlobal([info] {
        VQSoundService::playSound(vqnpaycompletemanager_detail::kDrawerSound);
        VQNPayCompleteManager worker;
        worker.payCompleteInfo = info;
        worker.exec();
        VQWebReportOper::zeroProductQuantityByScan();
    });
}

void VQNPayCompleteManager::exec()
{
    if (!payCompleteInfo || !payCompleteInfo->order)
        return;
    if (!payCompleteInfo->payInfo)
        payCompleteInfo->payInfo = std::make_shared<VQPayInfo>();
    VQPayInfo& payInfo = *payCompleteInfo->payInfo;
    const std::shared_ptr<VQOrder> order = payCompleteInfo->order;

    // 1. Received: the payments, less the prepaid-card exchange, at most what is due.
    payInfo.pay = VQPayMethodHelper::getInfoPayWithTicketpayments(payInfo.ticketpayments);
    if (payInfo.prepaidCardExchange.sign() > 0)
        payInfo.pay = payInfo.pay - payInfo.prepaidCardExchange;
    if (payInfo.pay > payInfo.amount)
        payInfo.pay = payInfo.amount;

    finalizeOrderWithPayInfo(payInfo);
    order->checkItemAmountWithNetAmount();
    order->orderRemark = VQTicketTagControl::getOrderRemarkWithOrder(*order);
    resetItemGuiderCommissionItemUidWithOrder(order->items);
    postHandle(order, payCompleteInfo->payInfo, payCompleteInfo->member, payCompleteInfo->receiptOrderType);
    updateLocalProductStock(*order);
    if (!payCompleteInfo->fetchFromHangOrderStatus && !order->refund)
        printCashierLabels(order);
    printReceiptOrOpenDrawer(order, payCompleteInfo->payInfo);
    if (payCompleteInfo->payCompleteBlock)
        platform::dispatchMain(payCompleteInfo->payCompleteBlock);
}

void VQNPayCompleteManager::resetItemGuiderCommissionItemUidWithOrder(const Items& items)
{
    for (const auto& item : items) {
        if (!item)
            continue;
        for (const auto& commission : item->guidersCommissionData) {
            if (commission)
                commission->itemUid = QString::number(item->uid);
        }
    }
}

bool VQNPayCompleteManager::fetchedFromHangOrder() const
{
    return payCompleteInfo && payCompleteInfo->fetchFromHangOrderStatus;
}

// ---- Saving and after-sale work

void VQNPayCompleteManager::postHandle(const std::shared_ptr<VQOrder>& order,
                                       const std::shared_ptr<VQPayInfo>& payInfo,
                                       const std::shared_ptr<VQMember>& memberInfo, std::int64_t receiptOrderType)
{
    if (!order)
        return;
    (void)postOrderToCloud(order, payInfo, memberInfo, receiptOrderType);

    VQPassProductManager::processPassForSale(order, true, {});

    if (!fetchedFromHangOrder() && VQOptionDao::optionValueForKey(QStringLiteral("vq_cook_house_print")) == QLatin1String("1")) {
        VQKitchenPrint slips(order->copy(), nullptr, false, false, false, order->refund ? 1 : 0, nullptr);
        slips.print();
    }

    if (payInfo && !payInfo->externalOrderNo.isEmpty() && isThirdPayment(*payInfo)
        && VQOptionDao::statusForKey(QStringLiteral("vq_validate_online_payment_print"), true)) {
        auto model = std::make_shared<VQValidateOnlinePayment>();
        model->ticketUid = order->uid;
        const auto& payments = order->ticketpayments;
        model->paymethod = payments && !payments->isEmpty() && payments->first() ? payments->first()->payMethodCode : 0;
        model->payDatetime = order->datetime;
        model->payAmount = order->netAmount;
        model->externalOrderNo = payInfo->externalOrderNo;
        VQThirdPartyPaymentTradeCertificatePrint(model).print();
    }
}

bool VQNPayCompleteManager::postOrderToCloud(const std::shared_ptr<VQOrder>& order,
                                             const std::shared_ptr<VQPayInfo>& /*payInfo*/,
                                             const std::shared_ptr<VQMember>& /*memberInfo*/,
                                             std::int64_t receiptOrderType)
{
    if (!order)
        return false;
    if (order->items.isEmpty()) {
        // Never dropped silently: support can find it by these two.
        qCWarning(lcPayComplete) << "order without lines not saved: uid" << order->uid << "sn" << order->sn;
        return false;
    }
    QList<WrittenStock> written;
    QString dbError;
    if (!commitOrder(*order, &written, &dbError)) {
        logFailedSave(*order, receiptOrderType, dbError);
        return false;
    }

    VQDatabase::inDatabase([&](DBConnection& db) {
        (void)VQJDPOSRecordDao::deleteByResetUid(QString::number(order->uid), db);
    });
    VQOrderNumberControl::incrOrderNumber();
    VQOrderService::sendOrder(order->copy());
    if (order->member)
        VQGlobalVariableManager::setLastMember(*order->member);
    written_ = written;
    noticesPosted_ = false;
    return true;
}

bool VQNPayCompleteManager::commitOrder(VQOrder& order, QList<WrittenStock>* written, QString* error)
{
    QList<WrittenStock> stocks;
    QString message;
    const bool committed = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        stocks.clear();
        if (!VQOrderDao::saveOrder(order, db, &message)) {
            rollback = true;
            return;
        }
        if (!applyStockPlan(stockPlanForOrder(order, db), db, &stocks)) {
            message = db.lastErrorMessage();
            rollback = true;
        }
    });
    if (!committed) {
        order.rid = 0;
        if (error)
            *error = message;
        return false;
    }
    if (written)
        *written = stocks;
    return true;
}

void VQNPayCompleteManager::logFailedSave(VQOrder& order, std::int64_t receiptOrderType, const QString& dbError)
{
    using namespace vqnpaycompletemanager_detail;
    auto copy = order.copy();
    QJsonObject dict;
    if (const auto body = VQOrderAndDictConverter::sdkDictFromOrder({copy}))
        dict = body->body;
    else
        dict = copy->toLogJsonData();
    if (!dbError.isEmpty())
        dict.insert(QStringLiteral("DBError"), QJsonObject{{QStringLiteral("message"), dbError}});
    else
        dict.insert(QStringLiteral("DBError"), QJsonObject());
    const QString json = QString::fromUtf8(
        QJsonDocument(maskCardNumbers(dict).toObject()).toJson(QJsonDocument::Indented));
    VQNLogManager::writeLog(QStringLiteral("%1单据插入数据库失败:\n%2").arg(receiptOrderLabel(receiptOrderType), json));
    VQNLogManager::checkLogToUpload();
    qCWarning(lcPayComplete) << "order not saved: uid" << order.uid << "sn" << order.sn << dbError;

    platform::Prompts::Alert alert;
    alert.title = QStringLiteral("单据保存失败");
    alert.message = QStringLiteral("流水号 %1，金额 %2 的单据未能保存，请联系客服。")
                        .arg(order.sn, order.netAmount.isNaN() ? QStringLiteral("0") : order.netAmount.stringValue());
    alert.buttons = {{QStringLiteral("确定"), platform::Prompts::ButtonStyle::Default}};
    platform::Prompts::shared().alert(alert, [](int) {});
}

bool VQNPayCompleteManager::isThirdPayment(const VQPayInfo& payInfo)
{
    for (const auto& payment : payInfo.ticketpayments) {
        if (payment && (payment->payMethodCode == 11 || payment->payMethodCode == 13))
            return true;
    }
    return false;
}

QString VQNPayCompleteManager::receiptOrderLabel(std::int64_t receiptOrderType)
{
    switch (receiptOrderType) {
    case 0:
        return QStringLiteral("[收银单据]");
    case 1:
        return QStringLiteral("[积分兑换单据]");
    case 2:
        return QStringLiteral("[购物卡单据]");
    case 3:
        return QStringLiteral("[次卡单据]");
    default:
        return QString(QLatin1String(""));
    }
}

// ---- Printing

void VQNPayCompleteManager::printCashierLabels(const std::shared_ptr<VQOrder>& order)
{
    if (!order)
        return;
    const bool dineInWithoutLabels = VQNTradeVersionControl::isRepastVersion()
        && VQOptionDao::optionValueForKey(QStringLiteral("OPTION_HALLFOOD_PRINT")) == QLatin1String("0")
        && VQOptionDao::statusForKey(QStringLiteral("vq_display_point_send_type_setting"), false)
        && order->foodType == QStringLiteral("堂食");
    if (!dineInWithoutLabels)
        VQPrintingTemplateHelper::cashierPrintingTemplateList(order->copy());
}

QList<std::shared_ptr<VQLocalShoppingCard>> VQNPayCompleteManager::shoppingCardsForReceipt(
    const VQPayInfo& payInfo, const QList<std::shared_ptr<VQShoppingCardCost>>& costs, bool isRefundMode)
{
    QList<std::shared_ptr<VQLocalShoppingCard>> cards;
    for (const auto& card : payInfo.shoppingCardList) {
        if (!card)
            continue;
        std::shared_ptr<VQLocalShoppingCard> copy;
        if (const auto local = std::dynamic_pointer_cast<VQLocalShoppingCard>(card))
            copy = std::make_shared<VQLocalShoppingCard>(*local);
        else {
            copy = std::make_shared<VQLocalShoppingCard>();
            static_cast<VQShoppingCard&>(*copy) = *card;
        }
        for (const auto& cost : costs) {
            if (cost && cost->uid == copy->uid && !cost->amount.isNaN())
                copy->balance = isRefundMode ? copy->balance + cost->amount : copy->balance - cost->amount;
        }
        cards.append(copy);
    }
    return cards;
}

void VQNPayCompleteManager::printReceiptOrOpenDrawer(const std::shared_ptr<VQOrder>& order,
                                                     const std::shared_ptr<VQPayInfo>& payInfo)
{
    if (!order)
        return;
    const bool openDrawer = payInfo && VQCashierPopupCashboxControl::isPopupCashboxByTicketpayments(payInfo->ticketpayments);
    if (VQOptionDao::statusForKey(QStringLiteral("OPTION_IS_PRINT_RECEIPT"), true)) {
        VQTicketPrint::ShoppingCards cards;
        if (payInfo) {
            const bool refundMode = payCompleteInfo && payCompleteInfo->isRefundMode;
            cards = order->shoppingCardCosts && !order->shoppingCardCosts->isEmpty()
                ? shoppingCardsForReceipt(*payInfo, *order->shoppingCardCosts, refundMode)
                : shoppingCardsForReceipt(*payInfo, {}, refundMode);
        }
        VQTicketPrint(order, payInfo, cards, openDrawer, false).print();
    } else if (openDrawer) {
        VQPrintManager::openDrawer();
    }
}
