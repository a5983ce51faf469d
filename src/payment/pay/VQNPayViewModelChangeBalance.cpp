// Change into the member's balance: whether the step is offered, the cloud
// recharge of the chosen amount, its local record and its slip.
#include "payment/pay/VQNPayViewModel.h"

#include "account/VQCashier.h"
#include "account/rights/VQCashierAuthControl.h"
#include "api/VQNMainHttpManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserOption.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "foundation/money/DecimalHelpers.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "members/VQMember.h"
#include "members/VQRechargeData.h"
#include "members/VQRechargeDataDao.h"
#include "payment/VQPayInfo.h"
#include "payment/pay/PayViewModelText.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "printing/PrintMarkup.h"
#include "printing/PrintTextColumns.h"
#include "printing/VQPrintManager.h"
#include "sale/order/VQOrderManager.h"
#include "staff/VQGuider.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

using platform::Decimal;
using payviewmodel::tr;

namespace vqnpayviewmodelchangebalance_detail {

Q_LOGGING_CATEGORY(lcChangeBalance, "ledrix.payment.change")

// The right that lets a cashier open the cash drawer.
constexpr std::int64_t kOpenDrawerRight = 1356752315528154852LL;

QString caption(const char* key, const QString& value)
{
    return QStringLiteral("%1: %2").arg(tr(key), value);
}

QString amountText(const Decimal& value)
{
    return VQDecimalPlaceControl::getStringFromProcessFloatPoint(payviewmodel::orZero(value).doubleValue());
}

// The slip's text in the print markup: normal size, the lines, and the drawer
// kick only for a cashier who may open the drawer.
QString chargeReceiptText(const Decimal& amount, const VQMember& member, const QString& cashierName,
                          const QString& storeName, int width, const QDateTime& moment, bool openDrawer)
{
    QString lines;
    auto line = [&](const QString& text, bool blankAfter = false) {
        lines += VQPrintColumnText(text, 0, 0, width) + QLatin1Char('\n');
        if (blankAfter)
            lines += QLatin1Char('\n');
    };
    line(tr("%@会员充值").replace(QStringLiteral("%@"), printmarkup::stripReserved(storeName)), true);
    line(caption("流水号", moment.toString(QStringLiteral("yyyyMMddHHmmsszzz"))));
    line(caption("会员姓名", printmarkup::stripReserved(member.name)));
    line(caption("会员卡号", printmarkup::stripReserved(member.number)));
    line(caption("收银员", printmarkup::stripReserved(cashierName)));
    line(caption("日期", moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))), true);
    line(caption("充值方式", tr("现金")));
    line(caption("充值金额", amountText(amount)));
    line(tr("赠送金额") + QStringLiteral(": 0"));
    line(caption("余额", amountText(payviewmodel::orZero(member.money) + payviewmodel::orZero(amount))));
    line(caption("积分", amountText(member.point)));

    const QString& sep = printmarkup::kSeparator;
    QString text = sep + printmarkup::kCommand + QStringLiteral("FS '!' 0 ESC '!' 0") + sep + lines + sep;
    if (openDrawer)
        text += printmarkup::kCommand + sep;
    return text;
}

} // namespace vqnpayviewmodelchangebalance_detail

namespace changebalance = vqnpayviewmodelchangebalance_detail;

bool VQNPayViewModel::isMoneyPayAuth() const
{
    if (!orderManager || !orderManager->getMember())
        return false;
    return VQUserConfigAssist::isMoneyPayAuth();
}

void VQNPayViewModel::changeAndUnloadingWithAmount(const Decimal& amount)
{
    if (amount.isNaN() || amount.sign() <= 0 || changeStoredInBalance_) {
        actualPay();
        return;
    }
    const std::shared_ptr<VQRechargeData> record = createRechargeDataWithAmount(amount);
    QVariantMap body{{QStringLiteral("uid"), record->uid},
                     {QStringLiteral("datetime"), record->datetime},
                     {QStringLiteral("account"), record->account},
                     {QStringLiteral("cashierUid"), record->cashierUid},
                     {QStringLiteral("customerUid"), record->customerUid},
                     {QStringLiteral("rechargeMoney"), record->rechargeMoney},
                     {QStringLiteral("payMethod"), record->payMethod},
                     {QStringLiteral("payMethodCode"), record->payMethodCode},
                     {QStringLiteral("rechargeType"), record->rechargeType},
                     {QStringLiteral("rechargeChannelCode"), record->rechargeChannelCode},
                     {QStringLiteral("isRefundCard"), record->isRefundCard}};
    if (!record->guiderUid.isNull())
        body.insert(QStringLiteral("guiderUid"), record->guiderUid);
    // The member of this sale as it was before the recharge: the slip adds the amount.
    const std::shared_ptr<VQMember> member = orderManager ? orderManager->getMember() : nullptr;
    QPointer<VQNPayViewModel> self(this);
    VQNMainHttpManager::generalRecharge(body, [self, record, amount, member](bool succeeded) {
        if (!self)
            return;
        if (succeeded) {
            self->changeStoredInBalance_ = true;
            bool saved = false;
            VQDatabase::inDatabase([&](DBConnection& db) { saved = VQRechargeDataDao::saveData(*record, db); });
            if (!saved)
                qCWarning(changebalance::lcChangeBalance) << "recharge record not saved" << record->uid;
            if (self->info)
                self->info->changeAndUnloading = amount;
            if (member)
                self->printChargeReceiptWithChargeAmount(amount, member);
        }
        self->actualPay();
    });
}

std::shared_ptr<VQRechargeData> VQNPayViewModel::createRechargeDataWithAmount(const Decimal& amount)
{
    auto record = std::make_shared<VQRechargeData>();
    record->uid = QString::number(VQNRandomDigitManager::simpleRandomDigit());
    record->datetime = platform::Clock::now();
    record->account = VQAppContext::getUsername();
    const auto cashier = VQAppContext::getCashier();
    record->cashierUid = QString::number(cashier ? cashier->uid : 0);
    const auto member = orderManager ? orderManager->getMember() : nullptr;
    record->customerUid = QString::number(member ? member->uid : 0);
    record->rechargeMoney = foundation::currencyString(amount);
    if (guider && guider->uid > 0)
        record->guiderUid = QString::number(guider->uid);
    record->payMethod = QStringLiteral("现金");
    record->payMethodCode = QStringLiteral("1");
    record->rechargeType = 2;
    return record;
}

void VQNPayViewModel::printChargeReceiptWithChargeAmount(const Decimal& amount, const std::shared_ptr<VQMember>& member)
{
    if (!member)
        return;
    // Everything the slip shows is taken now, on the main thread.
    const VQMember snapshot = *member;
    const auto option = VQAppContext::getUserOption();
    const int width = option && option->selectedTicketPrinterTemplate == 58 ? 32 : 42;
    const QString storeName = VQOptionDao::optionValueForKey(QStringLiteral("vq_store_name"));
    const auto cashier = VQAppContext::getCashier();
    const QString cashierName = cashier ? cashier->name : QString();
    const bool openDrawer = VQCashierAuthControl::hasCashierAuthWithAuthID(changebalance::kOpenDrawerRight);
    const QString ips = VQOptionDao::optionValueForKey(QStringLiteral("vq_epson_ips"));
    const QDateTime moment = platform::Clock::now();
    platform::dispatchGlobal([=] {
        const QString text = changebalance::chargeReceiptText(amount, snapshot, cashierName, storeName, width, moment,
                                                              openDrawer);
        VQPrintManager::printCommomStringsExcludeBluetooth({text}, ips);
        VQPrintManager::printBluetooth({text}, 0);
    });
}
