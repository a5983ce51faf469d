#include "restaurant/VQNHangOrderManager.h"

#include "account/VQNTradeVersionControl.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "restaurant/VQHangOrder.h"
#include "restaurant/VQHangOrderDao.h"
#include "restaurant/VQRestaurantAreaDao.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHangOrderManager, "ledrix.restaurant.hangorder")

void VQNHangOrderManager::fetchOrder()
{
    if (!VQAppContext::getIsHost()) {
        journal << QStringLiteral("fetchOrder");
        return;
    }
    const auto vm = shoppingCartViewModel;
    if (!vm)
        return;
    if (VQNTradeVersionControl::isDiningVersionDisplayType() && !VQRestaurantAreaDao::findAll().isEmpty()) {
        if (vm->popupFetchOrderControllerForTableNumberBlock)
            vm->popupFetchOrderControllerForTableNumberBlock(true);
    } else if (vm->popupFetchOrderControllerForMarkBlock) {
        vm->popupFetchOrderControllerForMarkBlock(std::nullopt, true);
    }
}

void VQNHangOrderManager::hangOrAppendOrderWithGuiderUid(std::int64_t guiderUid, const QString& remark,
                                                        std::int32_t peoples)
{
    journal << QStringLiteral("hangOrAppendOrderWithGuiderUid %1 \"%2\" %3 append=%4")
                   .arg(guiderUid)
                   .arg(remark)
                   .arg(peoples)
                   .arg(addOrderStatus ? 1 : 0);
}

void VQNHangOrderManager::hangOrderWithMark(const QString& markNO, std::int64_t guiderUid, const QString& remarks)
{
    journal << QStringLiteral("hangOrderWithMark %1 %2 \"%3\"").arg(markNO).arg(guiderUid).arg(remarks);
}

void VQNHangOrderManager::fetchOrderToSale(const HangOrders& hangOrders)
{
    if (const auto vm = shoppingCartViewModel)
        vm->clearOrder();
    fetchFromHangOrderStatus = true;
    hangOrderList = hangOrders;
    journal << QStringLiteral("fetchOrderToSale %1").arg(hangOrders.size());
    if (const auto vm = shoppingCartViewModel)
        vm->refreshTableStatus.set(true);
}

void VQNHangOrderManager::addToHangOrder(const std::shared_ptr<VQHangOrder>& hangOrder)
{
    hangOrderList.reset();
    addHangOrder = hangOrder;
    hangTabletNO = hangOrder ? hangOrder->tabletNO : QString();
    addOrderStatus = true;
    if (const auto vm = shoppingCartViewModel)
        vm->refreshTableStatus.set(true);
}

void VQNHangOrderManager::clearHangOrderDataForSale()
{
    if (!hangOrderList || hangOrderList->isEmpty())
        return;
    QStringList uids;
    for (const auto& order : *hangOrderList) {
        if (order)
            uids << order->uid;
    }
    if (!VQAppContext::getIsHost()) {
        journal << QStringLiteral("clearHangOrderDataForSale %1").arg(uids.join(QLatin1Char(',')));
        return;
    }
    const bool deleted =
        VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) { rollback = !VQHangOrderDao::deleteByUids(uids, db); });
    if (!deleted)
        qCWarning(lcHangOrderManager) << "the fetched parked orders were not deleted" << uids;
}
