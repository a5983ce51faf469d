#include "catalog/VQUnPackCaseProductRequestModel.h"

#include "foundation/crypto/VQNRandomDigitManager.h"
#include "foundation/money/VQDecimalPlaceControl.h"

VQUnPackCaseProductRequestModel::VQUnPackCaseProductRequestModel(std::int64_t productUid,
                                                                 const QString& atLeastNeedCaseItemProductStock)
    : unPackUid(VQNRandomDigitManager::simpleRandomDigit()), caseItemProductUid(productUid),
      atLeastNeedCaseItemProductStock(atLeastNeedCaseItemProductStock)
{
}

QString VQUnPackCaseProductRequestModel::stockText(double quantity)
{
    return VQDecimalPlaceControl::newDouble(quantity, 6);
}
