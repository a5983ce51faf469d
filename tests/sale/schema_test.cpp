#include "SaleFixture.h"

#include "core/database/VQDBUpdateManager.h"

#include <QString>
#include <QStringList>

namespace saleschematest {

// The stored names, letter for letter, in the order a new file gets them.
const QStringList kOrderCreated = {
    "rid", "uid", "sn", "datetime", "payment", "net_amount", "deduct_amount", "net_profit", "discount", "reversed",
    "locked", "refund", "cashier_uid", "member_uid", "member_amount", "member_point", "sent", "member_json",
    "order_no", "number", "tablet_no", "food_type"};
const QStringList kOrderAdded = {
    "pointAmountForCustomerPointRule", "alreadyCalculatePointToMoney", "spendOutStore", "order_id_for_union_pay",
    "peoples", "desk_no", "reversed_sent", "orderDatetime", "ticketDeliveryTypeId", "sellTicketUid", "guiderUid",
    "ticketpayments", "ticketpaymentsJDPos", "real_receive_amount", "change_amount", "orderRemark",
    "shoppingCardCosts", "handover", "taxFeeRate", "serviceFeeRate", "creditAmount", "cbTradeNo", "outTradeNo",
    "order_source", "extraCharge", "extraChargeRate", "shippingFee", "gratuity", "coverCharge", "packageFee",
    "boxFee", "extraFee", "invoiceAmount", "appointmentTicketUId", "userTicketTagUidList", "externalOrderNo",
    "localOrderNo", "couponFee", "iszqvcardconpom", "iszqvrecordorder", "is_netorder_pay_on_line"};
const QStringList kItemCreated = {
    "uid", "quantity", "net_amount", "net_profit", "discount", "member_discount", "order_uid", "product_uid",
    "product_name", "product_buying_price", "product_selling_price", "product_member_price",
    "product_is_member_discount", "promotion_uid", "remark", "existing_remark"};
const QStringList kItemAdded = {
    "guiderUids", "is_point_exchange", "discount_types", "discount_details", "is_point", "guider", "combo_group_uid",
    "customerPassProductCost", "orderGuideStatus", "pointExchangeOneProduct", "is_no_code_product", "taxFeeRate",
    "taxFee", "promotionPassProductUid", "promotionuid", "e_shop_sell_price", "group_batch_uid", "serving_flag",
    "package"};
const QStringList kPrepaidCardCost = {"rid", "uid", "amount", "balance", "card_number", "order_uid"};

QString schemaText()
{
    QString text;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select `sql` from `sqlite_master` order by `name`"));
        while (rs && rs->next())
            text += rs->stringForColumn(QStringLiteral("sql")) + QLatin1Char('\n');
    });
    return text;
}

using OrderSchemaTest = SaleTest;

TEST_F(OrderSchemaTest, NewFileGetsEveryColumnInOrderAndAStartChangesNothing)
{
    EXPECT_EQ(columnsOf("order"), kOrderCreated + kOrderAdded);
    EXPECT_EQ(columnsOf("order").size(), 63);
    EXPECT_EQ(columnsOf("item"), kItemCreated + kItemAdded);
    EXPECT_EQ(columnsOf("item").size(), 35);
    EXPECT_EQ(columnsOf("prepaidcardcost"), kPrepaidCardCost);

    // The additions are the device's own: nothing is marked for a new download.
    EXPECT_TRUE(VQDBUpdateManager::tableNameAndIsUpdateDict().isEmpty());

    const QString before = schemaText();
    restartWithTables();
    EXPECT_EQ(schemaText(), before);
}

TEST_F(OrderSchemaTest, EarlyGenerationGainsTheMissingColumnsAndOldRowsReadTheirDefaults)
{
    // A file of the first generation: only the created columns, one sale in it.
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeStatements(QStringLiteral("drop table `order`; drop table `item`;")));
    });
    VQDatabase::inDatabase([](DBConnection& db) {
        QStringList orderColumns;
        for (const QString& c : kOrderCreated.mid(1))
            orderColumns << QStringLiteral("`%1` TEXT").arg(c);
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("create table `order` (`rid` INTEGER PRIMARY KEY AUTOINCREMENT, %1)")
                                         .arg(orderColumns.join(QLatin1Char(',')))));
        QStringList itemColumns;
        for (const QString& c : kItemCreated)
            itemColumns << QStringLiteral("`%1` TEXT").arg(c);
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("create table `item` (%1)").arg(itemColumns.join(QLatin1Char(',')))));
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `order` (`uid`,`sn`) values ('7','s7')")));
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `item` (`uid`,`order_uid`) values ('70','7')")));
    });
    restartWithTables();

    QStringList orderColumns = columnsOf("order");
    QStringList itemColumns = columnsOf("item");
    EXPECT_EQ(orderColumns, kOrderCreated + kOrderAdded);
    EXPECT_EQ(itemColumns, kItemCreated + kItemAdded);

    // Each added column's default, as the old row now reads it.
    struct Case {
        const char* table;
        const char* column;
        QVariant expected; // QVariant() for NULL
    };
    const Case cases[] = {
        {"order", "alreadyCalculatePointToMoney", qint64(0)},
        {"order", "pointAmountForCustomerPointRule", QVariant()},
        {"order", "desk_no", QStringLiteral("0")},
        {"order", "ticketDeliveryTypeId", qint64(0)},
        {"order", "ticketpayments", QVariant()},
        {"order", "iszqvcardconpom", QStringLiteral("0")},
        {"order", "is_netorder_pay_on_line", QStringLiteral("0")},
        {"item", "discount_types", QStringLiteral("0")},
        {"item", "guider", QStringLiteral("0")},
        {"item", "is_point", qint64(0)},
        {"item", "package", QVariant()},
        {"item", "serving_flag", QStringLiteral("0")},
    };
    VQDatabase::inDatabase([&](DBConnection& db) {
        for (const Case& c : cases) {
            auto rs = db.executeQuery(QStringLiteral("select `%1` from `%2`").arg(c.column, c.table));
            ASSERT_TRUE(rs && rs->next()) << c.column;
            const QVariant value = rs->objectForColumnIndex(0);
            if (c.expected.isValid())
                EXPECT_EQ(value.toString(), c.expected.toString()) << c.table << "." << c.column;
            else
                EXPECT_TRUE(value.isNull()) << c.table << "." << c.column;
        }
    });
}

TEST_F(OrderSchemaTest, UidAndSerialNumberAreUniqueButACardMayPayManyOrders)
{
    ASSERT_TRUE(insertRow("order", {{"uid", "1"}, {"sn", "A"}}));
    VQDatabase::inDatabase([](DBConnection& db) {
        DBConnection::ExpectedFailures expected(db);
        EXPECT_FALSE(db.executeUpdate(QStringLiteral("insert into `order` (`uid`,`sn`) values ('1','B')")));
        EXPECT_TRUE(db.lastErrorMessage().contains(QLatin1String("order.uid"))) << qPrintable(db.lastErrorMessage());
        EXPECT_FALSE(db.executeUpdate(QStringLiteral("insert into `order` (`uid`,`sn`) values ('2','A')")));
        EXPECT_TRUE(db.lastErrorMessage().contains(QLatin1String("order.sn"))) << qPrintable(db.lastErrorMessage());
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `item` (`uid`) values ('9')")));
        EXPECT_FALSE(db.executeUpdate(QStringLiteral("insert into `item` (`uid`) values ('9')")));
    });
    ASSERT_TRUE(insertRow("prepaidcardcost", {{"uid", "55"}, {"amount", "3"}, {"order_uid", "1"}}));
    ASSERT_TRUE(insertRow("prepaidcardcost", {{"uid", "55"}, {"amount", "4"}, {"order_uid", "2"}}));
    EXPECT_EQ(VQOrderDao::findPrepaidCardCostListForOrderUid(2).size(), 1);
}

TEST_F(OrderSchemaTest, LinesOfAnOrderAreFoundThroughTheOrderUidIndex)
{
    QString plan;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("explain query plan select * from `item` where `order_uid`=?"),
                                  QStringLiteral("1"));
        while (rs && rs->next())
            plan += rs->stringForColumn(QStringLiteral("detail"));
    });
    EXPECT_TRUE(plan.contains(QLatin1String("USING INDEX"))) << qPrintable(plan);
}

} // namespace saleschematest
