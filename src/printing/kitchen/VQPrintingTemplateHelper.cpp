#include "printing/kitchen/VQPrintingTemplateHelper.h"

#include "printing/kitchen/KitchenPrintJournal.h"
#include "sale/order/VQOrder.h"

#include <QString>

#include <utility>

void VQPrintingTemplateHelper::cashierPrintingTemplateList(std::shared_ptr<VQOrder> order)
{
    kitchenprintjournal::record({QStringLiteral("VQPrintingTemplateHelper"), std::move(order)});
}
