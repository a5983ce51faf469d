#include "payment/pay/OCPayMethodHelper.h"

#include "payment/VQTicketPayment.h"
#include "promotion/VQPromotionUtil.h"

#include <QString>
#include <QStringList>

OCPayMethodHelper& OCPayMethodHelper::sharedInstance()
{
    static OCPayMethodHelper instance;
    return instance;
}

void OCPayMethodHelper::setCurrentPayMethodList(const Payments& list)
{
    payMethodList = list;
    QStringList codes;
    for (const auto& line : list)
        codes << QString::number(line ? line->payMethodCode : 0);
    VQPromotionUtil::setCurrentPayMethodCodes(codes);
}
