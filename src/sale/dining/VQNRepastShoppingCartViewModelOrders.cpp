// The dining cart view model: parked orders and their count, member, coupons,
// the pay button, the no-sale next step and the sold-out estimate's
// submission and full recovery.
#include "sale/dining/VQNRepastShoppingCartViewModel.h"

#include "account/VQCashier.h"
#include "account/VQNTradeVersionControl.h"
#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "api/VQWebReportRequest.h"
#include "catalog/VQProductDao.h"
#include "catalog/unpack/VQPackAndUnpackControl.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/support/VQWebReportOper.h"
#include "devices/VQSocketClient.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "members/VQMember.h"
#include "orders/VQOrderNotice.h"
#include "orders/VQOrderNoticeDao.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/prompts/Prompts.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "restaurant/VQHangOrder.h"
#include "restaurant/VQHangOrderDao.h"
#include "restaurant/VQNHangOrderControl.h"
#include "restaurant/VQNHangOrderManager.h"
#include "restaurant/VQRestaurantAreaDao.h"
#include "restaurant/VQSelpHelpManager.h"
#include "sale/VQNOperationModeControl.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNShoppingCartManager.h"
#include "sale/cartpanel/CartPanelTexts.h"
#include "sale/cartpanel/CartReceiptCheck.h"
#include "sale/dining/VQNRepastCartPendingServices.h"
#include "sale/order/VQOrder.h"
#include "stock/VQAuditStockRecord.h"
#include "stock/VQNAuditControl.h"
#include "sync/SyncNotices.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <utility>
#include <variant>

Q_LOGGING_CATEGORY(lcRepastCart, "ledrix.sale.dining")

namespace repastcartorders_detail {

QString tr(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

void plainAlert(const QString& message)
{
    platform::Prompts::shared().alert({QString(), VQInternationalControl::localizedText(message), {{tr("OK")}}},
                                      [](int) {});
}

void plainAlert(const char* message)
{
    plainAlert(QString::fromUtf8(message));
}

// Exactly two decimals of a decimal (through its double, as the bar shows it).
QString twoPlaces(const platform::Decimal& value)
{
    return VQDecimalPlaceControl::newDouble(value.isNaN() ? 0.0 : value.doubleValue(), 2);
}

} // namespace repastcartorders_detail


// ---- Parked orders ----

void VQNRepastShoppingCartViewModel::fetchOrder()
{
    if (mode() == 2 || mode() == 9) {
        // The button reads "清空": the unpacking records of the cart's products
        // go only with the lines, after "确定".
        QPointer<VQNRepastShoppingCartViewModel> self(this);
        platform::Prompts::shared().alert(
            {QString(), repastcartorders_detail::tr("是否清空列表"),
             {{repastcartorders_detail::tr("取消")}, {repastcartorders_detail::tr("确定")}}},
            [self](int index) {
                if (!self || index != 1)
                    return;
                QStringList uids;
                if (const auto engine = self->orderManager.get(); engine && engine->getOrder()) {
                    for (const auto& item : engine->getOrder()->items) {
                        if (item)
                            uids << QString::number(item->productUid);
                    }
                }
                VQPackAndUnpackControl::clearOfflineUnPackCaseProductWithProductUids(uids);
                self->clearOrder();
            });
        return;
    }
    if (hangOrderManager_)
        hangOrderManager_->fetchOrder();
}

void VQNRepastShoppingCartViewModel::hangOrAppendOrderForSale()
{
    const auto engine = orderManager.get();
    bool passLines = false;
    if (engine) {
        for (const auto& line : engine->resItems())
            passLines = passLines || (line && line->promotionPassProductUid != 0);
    }
    // Pass-product promotions are priced for a member: choose one first.
    if (engine && !engine->getMember() && VQNOperationModeControl::isSaleMode() && passLines) {
        chooseMember();
        return;
    }
    if (hangOrderManager_)
        hangOrderManager_->hangOrAppendOrderWithGuiderUid(0, QString(QLatin1String("")), 0);
}

void VQNRepastShoppingCartViewModel::addToHangOrderWithGuiderUid(std::int64_t guiderUid, const QString& remark,
                                                                 std::int32_t peoples)
{
    if (hangOrderManager_)
        hangOrderManager_->hangOrAppendOrderWithGuiderUid(guiderUid, remark, peoples);
}

void VQNRepastShoppingCartViewModel::fetchOrderToSale(const HangOrders& hangOrders)
{
    if (hangOrderManager_)
        hangOrderManager_->fetchOrderToSale(hangOrders);
    queryCustomerPassproductLimit(hangOrders);
    refreshTableStatus.set(true);
}

void VQNRepastShoppingCartViewModel::addToHangOrder(const std::shared_ptr<VQHangOrder>& hangOrder)
{
    resetFetchFromHangOrderStatus();
    if (hangOrderManager_)
        hangOrderManager_->addToHangOrder(hangOrder);
}

void VQNRepastShoppingCartViewModel::resetFetchFromHangOrderStatus()
{
    setFetchFromHangOrderStatus(false);
}

void VQNRepastShoppingCartViewModel::clearHangOrderDataForSale()
{
    if (hangOrderManager_)
        hangOrderManager_->clearHangOrderDataForSale();
}

void VQNRepastShoppingCartViewModel::queryCustomerPassproductLimit(const HangOrders&)
{
    // Parked orders carry no member yet: with no member in the list there are
    // no pass products whose limits could be asked for.
}

void VQNRepastShoppingCartViewModel::hangOrderWithMark(const QString& markNO, std::int64_t guiderUid,
                                                       const QString& remarks)
{
    if (hangOrderManager_)
        hangOrderManager_->hangOrderWithMark(markNO, guiderUid, remarks);
}

void VQNRepastShoppingCartViewModel::refreshFetchCount()
{
    if (mode() != 1) {
        fetchOrderCount.set(0);
        return;
    }
    if (VQAppContext::getIsHost()) {
        const bool hasAreas = !VQRestaurantAreaDao::findAll().isEmpty();
        fetchOrderCount.set(hasAreas ? VQHangOrderDao::findAllGroupByMarkNO().size()
                                     : VQHangOrderDao::findAllGroupByTabletNO().size());
        return;
    }
    if (VQAppContext::getIsSelfHelp() && VQSelpHelpManager::getSelpHelpTableInfo()) {
        fetchOrderCount.set(0);
        return;
    }
    isFetchLoading.set(true);
    QPointer<VQNRepastShoppingCartViewModel> self(this);
    VQSocketClient::startWithSentData(QJsonObject{{QStringLiteral("type"), 1}}, [self](const QJsonObject& reply) {
        if (!self)
            return;
        self->socketForExtensionFromData(reply);
        self->isFetchLoading.set(false);
    });
}

void VQNRepastShoppingCartViewModel::socketForExtensionFromData(const QJsonObject& reply)
{
    const QJsonValue type = reply.value(QStringLiteral("type"));
    if (reply.value(QStringLiteral("status")).toString() != QStringLiteral("success") || !type.isDouble()
        || static_cast<std::int16_t>(type.toInt()) != 1)
        return;
    if (!VQRestaurantAreaDao::findAll().isEmpty()) {
        fetchOrderCount.set(reply.value(QStringLiteral("markNOMap")).toObject().size());
        return;
    }
    QSet<QString> tables;
    for (const QJsonValue& value : reply.value(QStringLiteral("data")).toArray()) {
        if (value.isObject())
            tables.insert(VQHangOrder::fromJsonData(value.toObject())->tabletNO);
    }
    fetchOrderCount.set(tables.size());
}

// ---- Member and coupons ----

void VQNRepastShoppingCartViewModel::chooseMember()
{
    const auto engine = orderManager.get();
    if (engine && engine->payFlag >= 1) {
        repastcartorders_detail::plainAlert("该单据已支付，不能再选择会员");
        return;
    }
    if (!shoppingCartManager_)
        return;
    QPointer<VQNRepastShoppingCartViewModel> self(this);
    shoppingCartManager_->chooseMemberWithBlock([self](VQNShoppingCartManager::MemberSelector selector) {
        if (!self)
            return;
        if (selector == VQNShoppingCartManager::MemberSelector::pushMemberController)
            self->pushMemberController();
        else
            self->pushMemberSearchController();
    });
}

void VQNRepastShoppingCartViewModel::pushMemberController()
{
    if (pushMemberControllerBlock)
        pushMemberControllerBlock();
}

void VQNRepastShoppingCartViewModel::pushMemberSearchController()
{
    if (pushMemberSearchControllerBlock)
        pushMemberSearchControllerBlock();
}

void VQNRepastShoppingCartViewModel::processMember(const std::shared_ptr<VQMember>& chosen,
                                                   const std::optional<Cards>& customerShoppingCardList)
{
    const auto engine = orderManager.get();
    if (engine) {
        if (chosen) {
            if (engine->getMember() != chosen)
                engine->setMember(chosen);
        } else {
            engine->setMember(nullptr);
            engine->updateOrderAmount();
        }
        if (!VQUserConfigAssist::isSelectShoppingCard())
            engine->setCustomerShoppingCardList(customerShoppingCardList);
    }
    updateMember(chosen);
    refreshTableStatus.set(true);
}

void VQNRepastShoppingCartViewModel::updateMember(const std::shared_ptr<VQMember>& chosen)
{
    member.set(chosen);
    chooseMemberViewHidden.set(true);
    memberViewHidden.set(true);
    if (!chosen) {
        chooseMemberViewHidden.set(false);
        return;
    }
    memberViewHidden.set(false);
    const auto engine = orderManager.get();
    const auto shown = engine && engine->getMember() ? engine->getMember() : chosen;
    memberName.set(repastcartorders_detail::tr("姓名") + QLatin1Char(':') + shown->name);
    memberPoint.set(repastcartorders_detail::tr("积分") + QLatin1Char(':') + repastcartorders_detail::twoPlaces(shown->point));
    memberBalance.set(repastcartorders_detail::tr("余额") + QLatin1Char(':') + VQCurrentLocaleControl::getMoneySign() + repastcartorders_detail::twoPlaces(shown->money));
}

void VQNRepastShoppingCartViewModel::refreshPromotionCoupons(const std::optional<Coupons>& coupons)
{
    if (member.get()) {
        promotionCoupons.set(coupons);
        couponButtonImage.set(QStringLiteral("n_coupon_red"));
        couponQuantity.set(QString::number(coupons ? coupons->size() : 0));
        return;
    }
    promotionCoupons.set(std::nullopt);
    couponButtonImage.set(QStringLiteral("n_coupon_gray"));
    couponQuantity.set(QStringLiteral("0"));
}

void VQNRepastShoppingCartViewModel::refreshSelectCoupon()
{
    const bool red = member.get() && VQPromotionCouponHelper::isSelectPromotionCoupons();
    couponButtonImage.set(red ? QStringLiteral("n_coupon_red") : QStringLiteral("n_coupon_gray"));
}

void VQNRepastShoppingCartViewModel::coupon()
{
    if (pushCouponListController)
        pushCouponListController(promotionCoupons.get());
}

// ---- Pay and next step ----

void VQNRepastShoppingCartViewModel::receipt()
{
    const auto engine = orderManager.get();
    if (!engine || !engine->hasItem()) {
        repastcartorders_detail::plainAlert("请添加商品进购物车");
        return;
    }
    webReport();
    if (mode() == 9) {
        const auto parked = hangOrderManager_ ? hangOrderManager_->addHangOrder : nullptr;
        if (VQNHangOrderControl::hasShowInputPeopleNumber()) {
            if (showInputAddHangOrderInfoViewBlock)
                showInputAddHangOrderInfoViewBlock(parked);
        } else if (hangOrderManager_) {
            hangOrderManager_->hangOrAppendOrderWithGuiderUid(parked ? parked->guiderUid : 0,
                                                              parked ? parked->remarks : QString(),
                                                              parked ? parked->peoples : 0);
        }
        return;
    }
    const QString refusal = cartpanel::receiptRefusal();
    if (!refusal.isEmpty()) {
        repastcartorders_detail::plainAlert(refusal);
        return;
    }
    actualReceipt();
}

void VQNRepastShoppingCartViewModel::actualReceipt()
{
    if (pushPayControllerBlock)
        pushPayControllerBlock(mode() == 2, orderManager.get(), orderNotice.get());
}

void VQNRepastShoppingCartViewModel::webReport()
{
    VQWebReportRequest::simpleReportWithKey(kWebReportCheckoutKey, QStringLiteral("1"));
    const std::int32_t scanned = VQWebReportOper::productQuantityByScan();
    if (scanned != 0)
        VQWebReportRequest::simpleReportWithKey(kWebReportScanQuantityKey, QString::number(scanned));
    VQWebReportRequest::simpleReportWithKey(
        kWebReportCheckoutTimeKey, QString::number(VQWebReportOper::timeConsumingSinceFirstProductToShoppingCart()));
    const auto engine = orderManager.get();
    VQWebReportRequest::simpleReportWithKey(kWebReportProductQuantityKey,
                                            cartpanel::sixDecimalsText(engine ? engine->totalProductQuantity() : 0));
}

void VQNRepastShoppingCartViewModel::nextStep()
{
    if (!modeDataList || modeDataList->isEmpty()) {
        repastcartorders_detail::plainAlert("数据为空");
        return;
    }
    switch (mode()) {
    case 3:
        pendingServices->count(*this);
        break;
    case 4:
        pendingServices->flowIn(*this);
        break;
    case 5:
    case 7:
        pendingServices->booking(*this);
        break;
    case 6:
        pendingServices->auditStock(*this);
        break;
    case 8:
        pendingServices->discard(*this);
        break;
    case 10:
        pendingServices->purchasing(*this);
        break;
    default:
        break;
    }
}

void VQNRepastShoppingCartViewModel::resetOtherData()
{
    if (const auto engine = orderManager.get())
        engine->fetchFromHangOrderStatus = false;
    const auto notice = orderNotice.get();
    if (!notice)
        return;
    notice->isSale = true;
    bool marked = false;
    VQDatabase::inDatabase(
        [&](DBConnection& db) { marked = VQOrderNoticeDao::updateSaleWithOrderID(notice->orderID, db); });
    if (!marked)
        qCWarning(lcRepastCart) << "sale mark of web-shop order" << notice->orderID << "was not written";
    orderNotice.set(nullptr);
}

// ---- Sold-out estimate ----

namespace repastcartestimate_detail {

using Prompts = platform::Prompts;

QString tr(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

void plainAlert(const char* message)
{
    Prompts::shared().alert({QString(), tr(message), {{tr("OK")}}}, [](int) {});
}

QList<std::shared_ptr<VQAuditStockRecord>> estimateLines(const std::shared_ptr<VQModeDataList>& list)
{
    QList<std::shared_ptr<VQAuditStockRecord>> lines;
    if (!list)
        return lines;
    for (const VQModeDataEntry& entry : *list) {
        if (const auto* line = std::get_if<std::shared_ptr<VQAuditStockRecord>>(&entry); line && *line)
            lines.append(*line);
    }
    return lines;
}

// The products' data changed as a whole: the screens read them again.
void postProductDataNotice()
{
    platform::dispatchMain([] {
        platform::NotificationCenter::defaultCenter().post(VQSyncNotification, nullptr,
                                                           {{SyncTypeKey, 1024}, {IsWholeRefreshKey, true}});
    });
}

// After an estimate went through: each line's figure is the product's local
// stock, written in one transaction.
void writeEstimatesAsLocalStock(const QList<std::shared_ptr<VQAuditStockRecord>>& lines)
{
    const bool written = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        for (const auto& line : lines) {
            const double stock = line->auditStock.isNaN() ? 0 : line->auditStock.doubleValue();
            rollback = !VQProductDao::updateCloudStock(stock, line->productUid, db);
            if (rollback)
                return;
        }
    });
    // The cloud holds the estimate; the next stock download corrects the local figures.
    if (!written)
        qCWarning(lcRepastCart) << "the estimated stock was not written to the product table";
}

} // namespace repastcartestimate_detail

using namespace repastcartestimate_detail;

void VQNRepastShoppingCartViewModel::requestAuditStock()
{
    const auto lines = estimateLines(modeDataList);
    QPointer<VQNRepastShoppingCartViewModel> self(this);
    auto done = [self, lines] {
        if (!self)
            return;
        plainAlert("估清成功");
        writeEstimatesAsLocalStock(lines);
        self->resetAfterEstimate();
        if (self->resetToSaleModeBlock)
            self->resetToSaleModeBlock();
    };
    // The facade shows the cloud's message on a failure; list and mode stay for another try.
    if (VQNTradeVersionControl::isRepastVersion())
        VQNMainHttpManager::requestEstimateProductStockWithDatas(lines, std::move(done), [](const VQError&) {});
    else
        VQNMainHttpManager::requestStocktakingAdd(6, lines, std::move(done), [](const VQError&) {});
}

void VQNRepastShoppingCartViewModel::fullRecoveryForAuditStock()
{
    if (estimateLines(modeDataList).isEmpty()) {
        plainAlert("暂无估清商品");
        return;
    }
    QPointer<VQNRepastShoppingCartViewModel> self(this);
    Prompts::shared().alert(
        {tr("提示"), tr("确认估清商品全部恢复吗"), {{tr("取消"), Prompts::ButtonStyle::Cancel}, {tr("确定")}}},
        [self](int index) {
            if (self && index == 1)
                self->requestFullAuditStock();
        });
}

void VQNRepastShoppingCartViewModel::requestFullAuditStock()
{
    const auto lines = estimateLines(modeDataList);
    if (!VQNTradeVersionControl::isRepastVersion()) {
        // Every listed product is estimated at 100, through the cart
        // controller so that the pending estimates follow, then submitted.
        if (shoppingCartManager_) {
            const VQModeDataList entries = modeDataList ? *modeDataList : VQModeDataList();
            for (const VQModeDataEntry& entry : entries) {
                if (std::holds_alternative<std::shared_ptr<VQAuditStockRecord>>(entry))
                    shoppingCartManager_->modifyShoppingCartDataWithObj(entry, mode(), platform::Decimal(100),
                                                                        platform::Decimal(0));
            }
        }
        requestAuditStock();
        return;
    }
    QStringList productUids;
    for (const auto& line : lines)
        productUids << QString::number(line->productUid);
    QPointer<VQNRepastShoppingCartViewModel> self(this);
    VQNMainHttpManager::requestUpdateCateSellStateToNomalWithProductUids(
        productUids,
        [self] {
            if (!self)
                return;
            plainAlert("恢复成功");
            self->resetAfterEstimate();
            if (self->resetToSaleModeBlock)
                self->resetToSaleModeBlock();
        },
        [](const VQError&) {});
}

void VQNRepastShoppingCartViewModel::resetAfterEstimate()
{
    VQNAuditControl::removeAll();
    if (modeDataList)
        modeDataList->clear();
    refreshTableStatus.set(true);
    postProductDataNotice();
}
