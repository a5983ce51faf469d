#pragma once

#include "platform/decimal/Decimal.h"
#include "stock/VQModeDatasHelper.h"

#include <functional>

class VQTextField;

// What the retail cart list needs of the row cell of its no-sale modes: the
// cell registered under "VQNRetailStockCountCellID" takes its entry and these
// blocks. The stock-count list cell implements it.
class RetailCartNoSaleCell {
public:
    virtual ~RetailCartNoSaleCell() = default;

    virtual void configureCellWithModel(const VQModeDataEntry& row) = 0;

    std::function<void(const VQModeDataEntry& row, const platform::Decimal& quantity)>
        modifyStepperQuantityBlock;
    std::function<void(VQTextField* textField)> textFieldDidBeginEditingBlock;
    std::function<void(VQTextField* textField)> textFieldDidEndEditingBlock;
    std::function<void()> selectSupplierBlock;
};
