#pragma once

#include "PrintingFixture.h"

#include "account/VQCashier.h"
#include "account/VQNTradeVersionControl.h"
#include "catalog/VQNutrientDao.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductNutrientDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "members/VQLocalShoppingCard.h"
#include "members/VQMember.h"
#include "members/VQPrepaidCard.h"
#include "payment/VQPayInfo.h"
#include "payment/VQTicketPayment.h"
#include "printing/receipt/VQTicketPrint.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/order/VQOrder.h"
#include "staff/VQGuiderDao.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

// The receipt's tables (options, user options, combo groups) in the real
// database, a printer listening on loopback, and one fixed sale: two plain
// lines, one combo line, a member with two shopping cards, a tip, a cash
// payment and one issued coupon.
class ReceiptTest : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        VQNTradeVersionControl::reloadForTesting(); // the fresh home has no edition
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQPromotionComboGroupDao::createTableWithDB(db));
            ASSERT_TRUE(VQGuiderDao::createTableWithDB(db));
            ASSERT_TRUE(VQNutrientDao::createTableWithDB(db));
            ASSERT_TRUE(VQProductNutrientDao::createTableWithDB(db));
            ASSERT_TRUE(db.executeUpdate(
                QStringLiteral("insert into `promotion_combo_group` (`uid`,`rule_uid`,`combo_price`,`combo_name`) "
                               "values (?,?,?,?)"),
                QVariantList{9, 1, QStringLiteral("88"), QStringLiteral("双人餐")}));
        });
        setOption(QStringLiteral("vq_epson_ips"), printer->address());
        setOption(QStringLiteral("vq_store_name"), QStringLiteral("街角小店"));
        setOption(QStringLiteral("vq_store_address"), QStringLiteral("长安路8号"));
        setOption(QStringLiteral("vq_store_telephone"), QStringLiteral("010-1234"));
        setOption(QStringLiteral("Option_ticket_left_margin_length"), QStringLiteral("0"));
    }

    void TearDown() override
    {
        VQNTradeVersionControl::waitForStoredVersion(); // nothing lands in the next test's home
        PrintingTest::TearDown();
    }

    static void setMargin(int margin)
    {
        setOption(QStringLiteral("Option_ticket_left_margin_length"), QString::number(margin));
    }

    // The store's user-option row: paper choice and both cloud templates.
    static void setUserOption(int selected, const QString& template58, const QString& template80)
    {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `user_option`")));
            ASSERT_TRUE(db.executeUpdate(
                QStringLiteral("insert into `user_option` (`userId`,`selectedTicketPrinterTemplate`,"
                               "`ticketPrinterTemplate`,`ticketPrinterTemplate80`) values (?,?,?,?)"),
                QVariantList{1, selected, template58, template80}));
        });
    }

    static std::shared_ptr<VQItem> line(const QString& name, const QString& code, double quantity, const char* price,
                                        const char* net, std::int64_t comboGroupUid = 0)
    {
        auto product = std::make_shared<VQProduct>();
        product->uid = qHash(name);
        product->name = name;
        product->code = code;
        auto item = std::make_shared<VQItem>();
        item->productUid = product->uid;
        item->productName = name;
        item->setProduct(product);
        item->quantity = quantity;
        item->productSellingPrice = platform::Decimal::fromString(QString::fromLatin1(price));
        item->netAmount = platform::Decimal::fromString(QString::fromLatin1(net));
        item->discount = platform::Decimal(100);
        item->comboGroupUid = comboGroupUid;
        return item;
    }

    static std::shared_ptr<VQOrder> fixedOrder()
    {
        auto order = std::make_shared<VQOrder>();
        order->sn = QStringLiteral("202612170001");
        order->number = QStringLiteral("12");
        order->datetime = QDateTime(QDate(2026, 12, 17), QTime(10, 30));
        auto cashier = std::make_shared<VQCashier>();
        cashier->name = QStringLiteral("王芳");
        cashier->code = QStringLiteral("007");
        order->cashier = cashier;
        order->items = {line(QStringLiteral("Cola"), QStringLiteral("6901234567890"), 2, "3.5", "7"),
                        line(QStringLiteral("面包"), QStringLiteral("123"), 1, "5", "4.5"),
                        line(QStringLiteral("汉堡"), QStringLiteral("555"), 1, "20", "20", 9)};
        order->realReceiveAmount = platform::Decimal::fromString(QStringLiteral("31.5"));
        order->changeAmount = platform::Decimal::zero();
        order->tipAmount = platform::Decimal(2);
        auto cash = std::make_shared<VQTicketPayment>();
        cash->name = QStringLiteral("现金");
        cash->payMethod = QStringLiteral("现金");
        cash->payMethodCode = 1;
        cash->amount = platform::Decimal::fromString(QStringLiteral("33.5"));
        order->ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{cash};
        auto member = std::make_shared<VQMember>();
        member->name = QStringLiteral("李雷");
        member->number = QStringLiteral("M001");
        member->tel = QStringLiteral("13812345678");
        member->money = platform::Decimal::fromString(QStringLiteral("100.5"));
        member->point = platform::Decimal(20);
        order->member = member;
        return order;
    }

    static VQTicketPrint::ShoppingCards fixedCards()
    {
        const auto card = [](const QString& name, const char* balance) {
            auto c = std::make_shared<VQLocalShoppingCard>();
            c->shoppingCardRuleName = name;
            c->enable = 1;
            c->balance = platform::Decimal::fromString(QString::fromLatin1(balance));
            c->startUseDateTime = QStringLiteral("2026-01-02 08:00:00");
            return c;
        };
        return {card(QStringLiteral("礼品卡"), "50"), card(QStringLiteral("生日卡"), "30.25")};
    }

    static std::shared_ptr<VQPayInfo> fixedPayInfo()
    {
        auto info = std::make_shared<VQPayInfo>();
        info->pay = platform::Decimal::fromString(QStringLiteral("33.5"));
        info->change = platform::Decimal::zero();
        info->addNewPromotionCouponDictList = {QJsonObject{
            {QStringLiteral("code"), QStringLiteral("C123")},
            {QStringLiteral("couponTemplate"), QStringLiteral("满100减10\r\n券码:#{优惠券码}\r\n其他#{过期日期}")},
            {QStringLiteral("endDate"), QStringLiteral("2027-01-31")}}};
        return info;
    }

    // A nutrient of the store's list and how much of it one unit of a product holds.
    static void addNutrient(std::int64_t uid, const QString& name, const QString& unit, const char* standard)
    {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `nutrient` (`uid`,`userId`,`name`,`unitName`,"
                                                        "`standardQuantity`) values (?,?,?,?,?)"),
                                         QVariantList{QString::number(uid), QStringLiteral("1"), name, unit,
                                                      QString::fromLatin1(standard)}));
        });
    }
    static void addProductNutrient(std::int64_t productUid, std::int64_t nutrientUid, const char* quantity)
    {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `product_nutrient` (`uid`,`userId`,`productUid`,"
                                                        "`nutrientUid`,`quantity`) values (?,?,?,?,?)"),
                                         QVariantList{QStringLiteral("1"), QStringLiteral("1"),
                                                      QString::number(productUid), QString::number(nutrientUid),
                                                      QString::fromLatin1(quantity)}));
        });
    }

    // The golden file's text; with LEDRIX_UPDATE_GOLDENS=1 the file is written
    // from `actual` first (review the difference before committing it).
    static QString golden(const QString& name, const QByteArray& actual)
    {
        const QString path = QStringLiteral(LEDRIX_PRINTING_GOLDENS) + QLatin1Char('/') + name;
        if (qEnvironmentVariableIntValue("LEDRIX_UPDATE_GOLDENS") == 1) {
            QFile out(path);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(actual);
        }
        QFile in(path);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(in.readAll());
    }
};
