#pragma once

#include <memory>

class VQOrder;

// The cashier (cup) labels of an order. The labels are not built yet:
// `cashierPrintingTemplateList` records the request in the kitchen print
// journal.
class VQPrintingTemplateHelper {
public:
    static void cashierPrintingTemplateList(std::shared_ptr<VQOrder> order);

    VQPrintingTemplateHelper() = delete;
};
