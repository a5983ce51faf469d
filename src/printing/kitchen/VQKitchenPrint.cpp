#include "printing/kitchen/VQKitchenPrint.h"

#include "printing/kitchen/KitchenPrintJournal.h"
#include "restaurant/VQHangOrder.h"
#include "sale/order/VQOrder.h"

#include <QString>

#include <utility>

VQKitchenPrint::VQKitchenPrint(std::shared_ptr<VQOrder> order, std::shared_ptr<VQHangOrder> hangOrder,
                               bool isPromptServing, bool isPatchPrint, bool isAddToHangOrder,
                               std::int64_t cookHouseClientOrderState,
                               std::shared_ptr<VQHangOrder> cookHouseClientOrder)
    : order(std::move(order)), hangOrder(std::move(hangOrder)), isPromptServing(isPromptServing),
      isPatchPrint(isPatchPrint), isAddToHangOrder(isAddToHangOrder),
      cookHouseClientOrderState(cookHouseClientOrderState), cookHouseClientOrder(std::move(cookHouseClientOrder))
{
}

void VQKitchenPrint::print()
{
    kitchenprintjournal::record({QStringLiteral("VQKitchenPrint"), order, hangOrder, isPromptServing, isPatchPrint,
                                 isAddToHangOrder, cookHouseClientOrderState});
}
