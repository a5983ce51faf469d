#include "stock/VQNPurchasingHelper.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"

namespace vqnpurchasinghelper_detail {

const QString kAdvancePaymentKey = QStringLiteral("OptionPurchaseAdvancePayment");
const QString kRemarksKey = QStringLiteral("OptionPurchaseRemarks");

} // namespace vqnpurchasinghelper_detail

void VQNPurchasingHelper::getAdvancePayment(platform::Decimal* advancePayment, QString* remarks)
{
    using namespace vqnpurchasinghelper_detail;
    if (advancePayment) {
        const QString paid = VQOptionDao::optionValueForKey(kAdvancePaymentKey);
        const platform::Decimal value = paid.isEmpty() ? platform::Decimal() : platform::Decimal::fromString(paid);
        *advancePayment = value.isNaN() ? platform::Decimal() : value;
    }
    if (remarks) {
        const QString stored = VQOptionDao::optionValueForKey(kRemarksKey);
        *remarks = stored.isNull() ? QStringLiteral("") : stored;
    }
}

void VQNPurchasingHelper::resetAdvancePaymentAndRemarks()
{
    using namespace vqnpurchasinghelper_detail;
    bool cleared = false;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const bool paid = VQOptionDao::setOptionValue(QString(), kAdvancePaymentKey, db);
        const bool remarks = VQOptionDao::setOptionValue(QString(), kRemarksKey, db);
        cleared = paid && remarks;
    });
    if (!cleared)
        platform::Prompts::shared().alert(
            {QString(), VQInternationalControl::localizedText(QStringLiteral("保存失败")), {{QStringLiteral("OK")}}},
            [](int) {});
}
