#include "api/VQFuncError.h"

#include "foundation/text/VQInternationalControl.h"

VQFuncError VQFuncError::errorResultModelWithErrorCode(std::uint64_t errorCode, const QString& errorMsg,
                                                       const QVariant& responseObject)
{
    VQFuncError error;
    error.errorCode = errorCode;
    error.errorMsg = errorMsg.isNull() ? VQInternationalControl::localizedText(QStringLiteral("数据错误")) : errorMsg;
    error.responseObject = responseObject;
    return error;
}
