// The dining cart view model: parked orders and their count, member, coupons,
// the pay button and the no-sale next step.
#include "sale/dining/VQNRepastShoppingCartViewModel.h"

#include "account/VQCashier.h"
#include "api/VQWebReportRequest.h"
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

#include <QJsonArray>
#include <QLoggingCategory>
#include <QPointer>
#include <QSet>
#include <QStringList>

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
