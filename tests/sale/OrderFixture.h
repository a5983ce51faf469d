#pragma once

#include "SaleFixture.h"

#include "catalog/VQCaseProductDao.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductLoader.h"

#include "core/database/VQDatabaseHelpers.h"
#include "members/VQPrepaidCard.h"
#include "payment/VQTicketPayment.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderDao.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>

#include <memory>

// Paid orders as the pay completion leaves them; the sale tables and the
// product tables the stock changes reach.
class OrderTest : public SaleTest {
public:
    void SetUp() override
    {
        SaleTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQProductDao::createTableWithDB(db));
            ASSERT_TRUE(VQCaseProductDao::createTableWithDB(db));
        });
    }
    void TearDown() override
    {
        VQProductLoader::clear();
        SaleTest::TearDown();
    }

    static platform::Decimal dec(const char* text) { return platform::Decimal::fromString(QString::fromLatin1(text)); }

    // A catalogue product; `more` adds or replaces columns.
    static void addProduct(std::int64_t uid, const QString& price, QVariantMap more = {})
    {
        QVariantMap row{{QStringLiteral("uid"), QString::number(uid)},
                        {QStringLiteral("name"), QStringLiteral("商品%1").arg(uid)},
                        {QStringLiteral("selling_price"), price},
                        {QStringLiteral("buying_price"), QStringLiteral("1")},
                        {QStringLiteral("stock"), QStringLiteral("100")}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        EXPECT_TRUE(insertRow(QStringLiteral("product"), row));
    }

    static std::shared_ptr<VQTicketPayment> payment(const char* method, int code, const char* amount)
    {
        auto p = std::make_shared<VQTicketPayment>();
        p->name = QString::fromUtf8(method);
        p->payMethod = QString::fromUtf8(method);
        p->payMethodCode = code;
        p->amount = dec(amount);
        p->couponFee = platform::Decimal(0); // what an absent fee reads back as
        return p;
    }

    static std::shared_ptr<VQItem> line(std::int64_t uid, std::int64_t productUid, double quantity, const char* amount)
    {
        auto item = std::make_shared<VQItem>();
        item->uid = uid;
        item->productUid = productUid;
        item->productName = QStringLiteral("商品%1").arg(productUid);
        item->quantity = quantity;
        item->netAmount = dec(amount);
        item->netProfit = dec("1");
        item->discount = platform::Decimal(100);
        item->memberDiscount = platform::Decimal(100);
        item->productSellingPrice = dec(amount);
        item->productBuyingPrice = dec("1");
        item->productMemberPrice = dec(amount);
        return item;
    }

    // An order of `lines` lines (products 1, 2, ...), paid in cash, dated
    // `minutes` after noon on 2026-12-01.
    static std::shared_ptr<VQOrder> paidOrder(std::int64_t uid, int lines = 2, int minutes = 0)
    {
        auto order = std::make_shared<VQOrder>();
        order->uid = uid;
        order->sn = QStringLiteral("20261201%1").arg(uid, 13, 10, QLatin1Char('0'));
        order->datetime = QDateTime(QDate(2026, 12, 1), QTime(12, 0)).addSecs(minutes * 60);
        order->orderDatetime = order->datetime;
        order->netAmount = dec("10") * platform::Decimal(lines);
        order->realReceiveAmount = order->netAmount;
        order->netProfit = dec("1");
        order->discount = platform::Decimal(100);
        order->payment = QStringLiteral("现金");
        order->cashierUid = 5;
        order->ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{payment("现金", 1, "20")};
        for (int i = 0; i < lines; ++i)
            order->items.append(line(uid * 100 + i, i + 1, 1, "10"));
        return order;
    }

    static bool save(VQOrder& order, QString* error = nullptr)
    {
        bool saved = false;
        VQDatabase::inDatabase([&](DBConnection& db) { saved = VQOrderDao::saveOrder(order, db, error); });
        return saved;
    }

    static QVariant cell(const QString& sql, const QVariantList& args = {})
    {
        QVariant value;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(sql, args);
            if (rs && rs->next())
                value = rs->objectForColumnIndex(0);
        });
        return value;
    }

    static std::int64_t count(const QString& table)
    {
        return cell(QStringLiteral("select count(1) from `%1`").arg(table)).toLongLong();
    }

    static void exec(const QString& sql)
    {
        bool ok = false;
        VQDatabase::inDatabase([&](DBConnection& db) { ok = db.executeUpdate(sql); });
        ASSERT_TRUE(ok) << qPrintable(sql);
    }
};
