#pragma once

#include "PaymentFixture.h"

#include "account/VQCashier.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserOption.h"
#include "fees/VQNUniversalPayMethod.h"
#include "foundation/text/VQInternationalControl.h"
#include "members/VQMember.h"
#include "payment/VQPayInfo.h"
#include "payment/VQTicketPayment.h"
#include "payment/pay/OCPayMethodHelper.h"
#include "payment/pay/VQNPayViewModel.h"
#include "platform/dispatch/Clock.h"
#include "platform/prompts/Prompts.h"
#include "catalog/VQProductDao.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/VQNOperationModeControl.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/order/VQOrderManager.h"
#include "support/ScriptedPrompts.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

#include <memory>
#include <ostream>

namespace platform {
// Amounts read as numbers in failure messages.
inline void PrintTo(const Decimal& value, std::ostream* os)
{
    *os << value.toStdString();
}
} // namespace platform

// The whole local schema with a store's pay methods, products in the
// catalogue, a signed-in cashier (uid 501) with a lowest discount of 80, and
// a real order engine; the screen is a stub that records the blocks the view
// model calls.
class PayViewModelTest : public PaymentTest {
public:
    static constexpr std::int64_t kCashier = 501;
    // Rows of the store's list.
    enum Row { Cash = 0, Debit, Card, Voucher, Gift, WeChat, Wallet, Terminal };

    void SetUp() override
    {
        PaymentTest::SetUp();
        platform::Clock::setManual(QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0)));
        prompts = testsupport::ScriptedPrompts::install();
        VQInternationalControl::setUserlanguage(QStringLiteral("zh-Hans"));
        VQNOperationModeControl::setOperationMode(VQNOperationModeControl::kSaleMode);
        auto option = std::make_shared<VQUserOption>();
        option->stockBelowZero = 0;
        VQAppContext::setUserOption(option);
        auto cashier = std::make_shared<VQCashier>();
        cashier->uid = kCashier;
        cashier->name = QStringLiteral("小王");
        VQAppContext::setCashier(cashier);
        exec(QStringLiteral("insert into `cashier_ext`(`id`,`cashierUid`,`lowestDiscount`) values('1',?,?)"),
             {QString::number(kCashier), QStringLiteral("80")});
        VQUserConfigAssist::clearCache();
    }
    void TearDown() override
    {
        OCPayMethodHelper::sharedInstance().setCurrentPayMethodList({});
        VQAppContext::setCashier(nullptr);
        VQAppContext::setUserOption(nullptr);
        VQAppContext::setClientMode(0);
        VQPromotionCacheOper::resetForTesting();
        platform::Prompts::install(nullptr);
        VQUserConfigAssist::clearCache();
        PaymentTest::TearDown();
    }

    // Cash, stored value, bank card, two custom methods (the second with an
    // extra charge of 1.5 %), two wallets and the card terminal, in that order.
    static void store()
    {
        fixed(1, 1, QStringLiteral("0"), 1);
        fixed(2, 1, QStringLiteral("0"), 2);
        fixed(3, 1, QStringLiteral("0"), 3);
        custom(QStringLiteral("7"), 150, QStringLiteral("代金券"), 1, 4);
        custom(QStringLiteral("8"), 151, QStringLiteral("礼券"), 1, 5, QStringLiteral("1.5"));
        fixed(13, 1, QStringLiteral("0"), 6);
        fixed(131, 1, QStringLiteral("0"), 7);
        fixed(-1094, 1, QStringLiteral("0"), 8);
        paySwitch(QStringLiteral("微信"), 13);
        paySwitch(QStringLiteral("x.数字钱包.posscanclient"), 131);
        paySwitch(QStringLiteral("京东刷卡"), -1094);
    }
    static void setOption(const char* key, const char* value)
    {
        ASSERT_TRUE(VQOptionDao::setOptionValue(QString::fromUtf8(value), QString::fromUtf8(key)));
    }
    static void setConfig(int number, const char* value)
    {
        exec(QStringLiteral("delete from `user_config` where `configTypeNumber`=?"), {number});
        exec(QStringLiteral("insert into `user_config`(`configTypeNumber`,`configValue`) values(?,?)"),
             {number, QString::fromUtf8(value)});
        VQUserConfigAssist::clearCache();
    }

    // A catalogue product; `excluded` keeps it out of the whole-order discount.
    static void product(std::int64_t uid, const char* price, bool excluded = false)
    {
        exec(QStringLiteral("insert into `product`(`uid`,`name`,`code`,`selling_price`,`buying_price`,`stock`,`enabled`)"
                            " values(?,?,?,?,'1','100',1)"),
             {QString::number(uid), QStringLiteral("商品%1").arg(uid), QStringLiteral("69%1").arg(uid),
              QString::fromUtf8(price)});
        if (!excluded)
            return;
        exec(QStringLiteral("insert into `product_attribute`(`uid`,`attribute_group`,`attribute_name`,`attribute_value`)"
                            " values(?,'priceChanging','disableEntireDiscount','1')"),
             {QStringLiteral("9%1").arg(uid)});
        exec(QStringLiteral("insert into `product_attribute_mapping`(`product_attribute_uid`,`product_uid`) values(?,?)"),
             {QStringLiteral("9%1").arg(uid), QString::number(uid)});
    }
    // A product-discount promotion of one product, limited to the pay-method codes (empty: none).
    static void promotion(std::int64_t uid, std::int64_t productUid, const char* rate, const char* paymethods)
    {
        exec(QStringLiteral("insert into `promotion_rule`(`uid`,`type`,`name`,`start_date`,`end_date`,`enabled`,"
                            "`paymethods`) values(?,?,'rule','2000-01-01 00:00:00','2099-12-31 23:59:59',1,?)"),
             {QString::number(uid), promotiontypes::ProductDiscount, QString::fromUtf8(paymethods)});
        exec(QStringLiteral("insert into `promotion_discount`(`uid`,`rule_uid`,`product_uid`,`discount`,"
                            "`promotionProductSelectionRuleUid`) values(?,?,?,?,'0')"),
             {QString::number(uid * 10), QString::number(uid), QString::number(productUid), QString::fromUtf8(rate)});
        VQPromotionCacheOper::clearMemory();
    }

    // An order engine holding the products, one unit each (uid, quantity).
    static std::shared_ptr<VQOrderManager> cart(const QList<QPair<std::int64_t, double>>& lines)
    {
        auto engine = std::make_shared<VQOrderManager>();
        for (const auto& [uid, quantity] : lines) {
            VQSummaryItem request;
            request.product = VQProductDao::findByUid(uid);
            request.productUid = uid;
            request.quantity = quantity;
            request.discount = platform::Decimal(100);
            engine->actualAddToSalesListFromSummaryItem(request);
        }
        return engine;
    }
    static std::shared_ptr<VQMember> member(const char* balance, const char* points = "0")
    {
        auto m = std::make_shared<VQMember>();
        m->uid = 77;
        m->money = dec(balance);
        m->point = dec(points);
        m->discount = dec("100");
        return m;
    }

    // The view model as the screen sets it up, with recording blocks.
    std::unique_ptr<VQNPayViewModel> open(std::shared_ptr<VQOrderManager> engine, bool refund = false)
    {
        auto vm = std::make_unique<VQNPayViewModel>();
        vm->isRefundMode = refund;
        vm->orderManager = std::move(engine);
        vm->reloadPaymentCollectionViewAtIndexPathsBlock = [this](const QList<platform::ui::IndexPath>&) {
            blocks << QStringLiteral("reload");
        };
        vm->selectMemberBlock = [this] { blocks << QStringLiteral("member"); };
        vm->enableReceiveAmountTextFieldBlock = [this](bool on) {
            blocks << (on ? QStringLiteral("focus received") : QStringLiteral("focus additional"));
        };
        vm->enableTextFieldBlock = [this](unsigned n) { blocks << QStringLiteral("focus field %1").arg(n); };
        vm->initViewModel();
        vm->initData();
        return vm;
    }
    static void tap(VQNPayViewModel& vm, int row) { vm.selectAtIndexPath(platform::ui::IndexPath::forRow(row, 0)); }
    // The chosen rows, oldest first.
    static QList<int> chosen(const VQNPayViewModel& vm) { return vm.selectedPaymentRows; }
    // "name=amount" of every payment line, in order.
    static QStringList lines(const VQNPayViewModel& vm)
    {
        QStringList out;
        for (const auto& line : vm.ticketpayments)
            out << QStringLiteral("%1=%2").arg(line->name, line->amount.stringValue());
        return out;
    }
    QStringList alerts() const
    {
        QStringList out;
        for (const auto& r : prompts->requests(testsupport::ScriptedPrompts::Kind::Alert))
            out << r.message;
        return out;
    }
    static platform::Decimal dec(const char* text) { return platform::Decimal::fromString(QString::fromUtf8(text)); }

    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    QStringList blocks;
};
