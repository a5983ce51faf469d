#include "printing/kitchen/VQPressDeskPrint.h"

#include "printing/kitchen/KitchenPrintJournal.h"
#include "restaurant/VQHangOrder.h"
#include "sale/order/VQOrder.h"

#include <QString>

#include <utility>

VQPressDeskPrint::VQPressDeskPrint(std::shared_ptr<VQOrder> order, std::shared_ptr<VQHangOrder> hangOrder,
                                   std::int64_t cookHouseClientOrder)
    : order(std::move(order)), hangOrder(std::move(hangOrder)), cookHouseClientOrder(cookHouseClientOrder)
{
}

void VQPressDeskPrint::print()
{
    kitchenprintjournal::Entry entry{QStringLiteral("VQPressDeskPrint"), order, hangOrder};
    entry.cookHouseClientOrderState = cookHouseClientOrder;
    kitchenprintjournal::record(std::move(entry));
}
