#include "CoreFixture.h"

#include "core/options/VQUserConfig.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserConfigDao.h"
#include "core/neighbours/VQLocalCategoryType.h"
#include "support/LogGuard.h"

#include <QJsonObject>

#include <atomic>
#include <climits>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Assist = VQUserConfigAssist;

class FlagsTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        VQDBManager::initDB();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQUserConfigDao::createTableWithDB(db)); });
        Assist::clearCache(); // entries of an earlier test's database
    }

    // Writes the row straight into the table, as synchronisation does; the
    // cache is left alone. A null value writes NULL; no value removes the row.
    static void write(DBConnection& db, std::int64_t type, const std::optional<QString>& value)
    {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `user_config` where `configTypeNumber`=?"), type));
        if (value) {
            ASSERT_TRUE(db.executeUpdate(
                QStringLiteral("insert into `user_config` (`configTypeNumber`, `configValue`) values (?, ?)"), type,
                *value));
        }
    }

    // Writes the row straight into the table, as synchronisation does; the
    // cache is left alone. A null value writes NULL; no value removes the row.
    static void store(std::int64_t type, const std::optional<QString>& value)
    {
        VQDatabase::inDatabase([&](DBConnection& db) { write(db, type, value); });
    }

    // An account whose configuration holds only this row (or nothing), freshly read.
    static void only(std::int64_t type, const std::optional<QString>& value)
    {
        ASSERT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            ASSERT_TRUE(VQUserConfigDao::deleteAllWithDB(db));
            write(db, type, value);
        }));
        Assist::clearCache();
    }

    static QString show(const std::optional<QString>& value)
    {
        return !value ? QStringLiteral("<no row>") : value->isNull() ? QStringLiteral("<NULL>") : "'" + *value + "'";
    }
};

TEST_F(FlagsTest, DaoReadsRowsAndFailedQueriesReadAsNoValue)
{
    // Reads before the table exists fail on purpose.
    const testsupport::ExpectedLog expected9(QStringLiteral("ledrix.db"), QStringLiteral("no such table: user_config"));
    EXPECT_EQ(VQUserConfigDao::findByConfigTypeNumber(101), nullptr);

    store(101, QStringLiteral("1"));
    store(1959, QString());
    const auto row = VQUserConfigDao::findByConfigTypeNumber(101);
    ASSERT_NE(row, nullptr);
    EXPECT_GT(row->rid, 0);
    EXPECT_EQ(row->configTypeNumber, 101);
    EXPECT_EQ(row->configValue, QStringLiteral("1"));
    const auto nullRow = VQUserConfigDao::findByConfigTypeNumber(1959);
    ASSERT_NE(nullRow, nullptr);
    EXPECT_TRUE(nullRow->configValue.isNull());

    // The creation is repeatable (synchronisation runs it at every launch).
    VQDatabase::inDatabase([](DBConnection& db) { EXPECT_TRUE(VQUserConfigDao::createTableWithDB(db)); });
    EXPECT_NE(VQUserConfigDao::findByConfigTypeNumber(101), nullptr);

    // Without the table every query fails: no value, never a crash.
    VQDatabase::inDatabase(
        [](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(QStringLiteral("drop table `user_config`"))); });
    Assist::clearCache();
    EXPECT_FALSE(Assist::isMemberQuotaRecharge());
    EXPECT_TRUE(Assist::isChainStoreEditProduct());
    EXPECT_FALSE(Assist::ZQVConfigParameter().has_value());
    EXPECT_EQ(Assist::getNewPaythodSettingQueryTimeConfigValue(), 1);

    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(VQUserConfigDao::createTableWithDB(db));
        EXPECT_TRUE(VQUserConfigDao::deleteAllWithDB(db));
    });
}

// Every switch of the catalogue against its own type number, so that a flag
// wired to the wrong number or the wrong test shows.
TEST_F(FlagsTest, CatalogueSwitchesReadTheirTypeWithTheirTest)
{
    enum Test { One, Zero, NotZero };
    const struct {
        const char* name;
        std::int64_t type;
        Test test;
        std::function<bool()> read;
    } flags[] = {
        {"isMemberQuotaRecharge", 101, One, Assist::isMemberQuotaRecharge},
        {"isChainStoreEditProduct", 102, NotZero, Assist::isChainStoreEditProduct},
        {"isNoRechargeGiftAmount", 104, Zero, Assist::isNoRechargeGiftAmount},
        {"isChainStoreEditMember", 120, NotZero, Assist::isChainStoreEditMember},
        {"isMoneyPayAuth", 122, One, Assist::isMoneyPayAuth},
        {"isAllChangeAndUnloading", 123, One, Assist::isAllChangeAndUnloading},
        {"isNewPackAndUnpack", 126, One, Assist::isNewPackAndUnpack},
        {"canReverseOrderAfterHandover", 127, One, Assist::canReverseOrderAfterHandover},
        {"forbiddenLoginAtExceptionalSystemTime", 128, One, Assist::forbiddenLoginAtExceptionalSystemTime},
        {"isProductCustomerPrice", 130, One, Assist::isProductCustomerPrice},
        {"isServiceFeeTaxInclusive", 132, One, Assist::isServiceFeeTaxInclusive},
        {"isSLSalePriceTaxInclusive", 133, One, Assist::isSLSalePriceTaxInclusive},
        {"isLackBalance", 139, One, Assist::isLackBalance},
        {"isChainStoreAddMember", 148, NotZero, Assist::isChainStoreAddMember},
        {"isNewGuideData", 150, One, Assist::isNewGuideData},
        {"isChainStoreAddProduct", 163, NotZero, Assist::isChainStoreAddProduct},
        {"isSelectShoppingCard", 174, One, Assist::isSelectShoppingCard},
        {"isComboShallAutoMatch", 181, Zero, Assist::isComboShallAutoMatch},
        {"isNoChainStockInventoryQuery", 195, Zero, Assist::isNoChainStockInventoryQuery},
        {"hasEBAIConfig", 208, One, Assist::hasEBAIConfig},
        {"isPollSync", 506, One, Assist::isPollSync},
        {"isUseCouponFee", 567, One, Assist::isUseCouponFee},
        {"isNewPaymethod", 601, One, Assist::isNewPaymethod},
        {"isMemberQueryCustomer", 1001, One, Assist::isMemberQueryCustomer},
        {"isFlowinGetAllChainStoreInfos", 1044, Zero, Assist::isFlowinGetAllChainStoreInfos},
        {"isRefuseToReceiveGoods", 1067, Zero, Assist::isRefuseToReceiveGoods},
        {"isHideType", 1137, Zero, Assist::isHideType},
        {"isZQVVIPCard", 1955, One, Assist::isZQVVIPCard},
    };
    const std::optional<QString> values[] = {std::nullopt, QStringLiteral("1"), QStringLiteral("0"),
                                             QStringLiteral("2")};
    for (const auto& flag : flags) {
        for (const auto& value : values) {
            only(flag.type, value);
            const bool isOne = value && *value == QStringLiteral("1");
            const bool isZero = value && *value == QStringLiteral("0");
            const bool expected = flag.test == One ? isOne : flag.test == Zero ? isZero : !isZero;
            EXPECT_EQ(flag.read(), expected) << flag.name << " with " << show(value).toStdString();
        }
        // Another type's row leaves the flag at its no-row answer.
        only(flag.type + 100000, QString::fromLatin1(flag.test == One ? "1" : "0"));
        EXPECT_EQ(flag.read(), flag.test == NotZero) << flag.name << " beside another type";
    }

    // Values are exact texts: nothing else counts as "1" or "0".
    for (const auto& value : {QString(), QStringLiteral(""), QStringLiteral(" 1"), QStringLiteral("1 "),
                              QStringLiteral("01"), QStringLiteral("00"), QStringLiteral("true"),
                              QStringLiteral("false")}) {
        only(101, value);
        store(102, value);
        store(1137, value);
        EXPECT_FALSE(Assist::isMemberQuotaRecharge()) << show(value).toStdString();
        EXPECT_TRUE(Assist::isChainStoreEditProduct()) << show(value).toStdString();
        EXPECT_FALSE(Assist::isHideType()) << show(value).toStdString();
    }
}

TEST_F(FlagsTest, SecondModeAndCombinedSwitches)
{
    only(123, QStringLiteral("2"));
    EXPECT_TRUE(Assist::sharedInstance().isConfigValueSecond(123));
    EXPECT_FALSE(Assist::sharedInstance().isConfigValueTrue(123));
    EXPECT_TRUE(Assist::isChangeAndUnloading());
    EXPECT_FALSE(Assist::isAllChangeAndUnloading());

    only(123, QStringLiteral("1"));
    EXPECT_FALSE(Assist::sharedInstance().isConfigValueSecond(123));
    EXPECT_TRUE(Assist::isChangeAndUnloading());
    EXPECT_TRUE(Assist::isAllChangeAndUnloading());

    for (const char* value : {"0", "02", " 2", "3"}) {
        only(123, QString::fromLatin1(value));
        EXPECT_FALSE(Assist::isChangeAndUnloading()) << value;
        EXPECT_FALSE(Assist::sharedInstance().isConfigValueSecond(123)) << value;
    }
    only(123, std::nullopt);
    EXPECT_FALSE(Assist::isChangeAndUnloading());

    // Online orders are polled when any of the three switches is on, or EBAI is connected.
    for (std::int64_t type : {113, 115, 501, 208}) {
        only(type, QStringLiteral("1"));
        EXPECT_TRUE(Assist::isNetOrderQuery()) << type;
        only(type, QStringLiteral("2"));
        EXPECT_FALSE(Assist::isNetOrderQuery()) << type;
    }
    only(1, std::nullopt);
    EXPECT_FALSE(Assist::isNetOrderQuery());
}

TEST_F(FlagsTest, NumericValuesConvert)
{
    const struct {
        const char* name;
        std::int64_t type;
        std::optional<QString> value;
        std::function<std::int64_t()> read;
        std::int64_t expected;
    } cases[] = {
        // Payment-status query interval: milliseconds to whole seconds, never below one.
        {"602", 602, QStringLiteral("2500"), Assist::getNewPaythodSettingQueryTimeConfigValue, 2},
        {"602", 602, QStringLiteral("60000"), Assist::getNewPaythodSettingQueryTimeConfigValue, 60},
        {"602", 602, QStringLiteral("999"), Assist::getNewPaythodSettingQueryTimeConfigValue, 1},
        {"602", 602, QStringLiteral("0"), Assist::getNewPaythodSettingQueryTimeConfigValue, 1},
        {"602", 602, QStringLiteral("-3000"), Assist::getNewPaythodSettingQueryTimeConfigValue, 1},
        {"602", 602, QStringLiteral("abc"), Assist::getNewPaythodSettingQueryTimeConfigValue, 1},
        {"602", 602, QString(), Assist::getNewPaythodSettingQueryTimeConfigValue, 1},
        {"602", 602, std::nullopt, Assist::getNewPaythodSettingQueryTimeConfigValue, 1},
        // Days of sales-order history: 1 to 29, otherwise everything.
        {"1147", 1147, QStringLiteral("7"), Assist::daysByAutoClearSalesOrders, 7},
        {"1147", 1147, QStringLiteral("1"), Assist::daysByAutoClearSalesOrders, 1},
        {"1147", 1147, QStringLiteral("29"), Assist::daysByAutoClearSalesOrders, 29},
        {"1147", 1147, QStringLiteral("0"), Assist::daysByAutoClearSalesOrders, INT_MAX},
        {"1147", 1147, QStringLiteral("30"), Assist::daysByAutoClearSalesOrders, INT_MAX},
        {"1147", 1147, QStringLiteral("-3"), Assist::daysByAutoClearSalesOrders, INT_MAX},
        {"1147", 1147, QStringLiteral("x"), Assist::daysByAutoClearSalesOrders, INT_MAX},
        {"1147", 1147, std::nullopt, Assist::daysByAutoClearSalesOrders, INT_MAX},
        // Amount model of delivery-platform orders.
        {"159", 159, QStringLiteral("2"), Assist::getProductOrderAmountCalculateModel, 2},
        {"159", 159, QStringLiteral("x"), Assist::getProductOrderAmountCalculateModel, 0},
        {"159", 159, std::nullopt, Assist::getProductOrderAmountCalculateModel, 0},
    };
    for (const auto& c : cases) {
        only(c.type, c.value);
        EXPECT_EQ(c.read(), c.expected) << c.name << " with " << show(c.value).toStdString();
    }

    // The online-order poll interval counts only above 5 seconds.
    const struct {
        std::optional<QString> value;
        bool set;
    } intervals[] = {
        {QStringLiteral("20"), true},  {QStringLiteral("5.5"), true}, {QStringLiteral("5"), false},
        {QStringLiteral("abc"), false}, {QString(), false},           {std::nullopt, false},
    };
    for (const auto& c : intervals) {
        only(502, c.value);
        EXPECT_EQ(Assist::isSettingNetOrderQueryTime(), c.set) << show(c.value).toStdString();
        EXPECT_EQ(Assist::sharedInstance().isConfigNetOrderQueryTime(502), c.set);
        const QString text = Assist::getNetOrderQueryConfigValue();
        if (c.set)
            EXPECT_EQ(text, *c.value);
        else
            EXPECT_TRUE(text.isNull()) << show(c.value).toStdString();
    }
}

TEST_F(FlagsTest, EntriesStayUntilTheCacheIsCleared)
{
    // A missing row is remembered as missing.
    EXPECT_FALSE(Assist::isMemberQuotaRecharge());
    EXPECT_TRUE(Assist::configValueByConfigTypeNumber(146).isNull());
    EXPECT_TRUE(Assist::getFiveBarCodeScale(1004).isNull());
    EXPECT_FALSE(Assist::ZQVConfigParameter().has_value());
    EXPECT_EQ(Assist::getProductOrderAmountCalculateModel(), 0);

    store(101, QStringLiteral("1"));
    store(146, QStringLiteral("4"));
    store(1004, QStringLiteral("1,23"));
    store(1959, QStringLiteral("{\"city_code\":\"021\"}"));
    store(159, QStringLiteral("2"));
    EXPECT_FALSE(Assist::isMemberQuotaRecharge());
    EXPECT_TRUE(Assist::configValueByConfigTypeNumber(146).isNull());
    EXPECT_TRUE(Assist::getFiveBarCodeScale(1004).isNull());
    EXPECT_FALSE(Assist::ZQVConfigParameter().has_value());
    // The amount model is read from the table every time.
    EXPECT_EQ(Assist::getProductOrderAmountCalculateModel(), 2);

    // A read the same thread starts after its clear sees the table.
    Assist::clearCache();
    EXPECT_TRUE(Assist::isMemberQuotaRecharge());
    EXPECT_EQ(Assist::configValueByConfigTypeNumber(146), QStringLiteral("4"));
    EXPECT_EQ(Assist::getFiveBarCodeScale(1004), QStringLiteral("23"));
    ASSERT_TRUE(Assist::ZQVConfigParameter().has_value());

    // Values read once are kept, whatever the table says meanwhile.
    store(101, QStringLiteral("0"));
    store(146, std::nullopt);
    store(1004, QStringLiteral("0,23"));
    store(1959, QStringLiteral("{}"));
    EXPECT_TRUE(Assist::isMemberQuotaRecharge());
    EXPECT_EQ(Assist::configValueByConfigTypeNumber(146), QStringLiteral("4"));
    EXPECT_EQ(Assist::getFiveBarCodeScale(1004), QStringLiteral("23"));
    EXPECT_EQ(Assist::ZQVConfigParameter()->value(QStringLiteral("city_code")).toString(), QStringLiteral("021"));

    Assist::clearCache();
    EXPECT_TRUE(Assist::sharedInstance().isConfigValueFalse(101));
    EXPECT_TRUE(Assist::configValueByConfigTypeNumber(146).isNull());
    EXPECT_TRUE(Assist::getFiveBarCodeScale(1004).isNull());
    EXPECT_TRUE(Assist::ZQVConfigParameter()->isEmpty());
}

TEST_F(FlagsTest, CallersGetCopiesOfTheCachedRow)
{
    only(101, QStringLiteral("1"));
    auto& assist = Assist::sharedInstance();
    const auto first = assist.configByConfigTypeNumber(101);
    ASSERT_NE(first, nullptr);
    first->configValue = QStringLiteral("0");
    const auto second = assist.configByConfigTypeNumber(101);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->configValue, QStringLiteral("1"));
    EXPECT_TRUE(Assist::isMemberQuotaRecharge());
}

// A type read through two kinds of accessor keeps both answers apart.
TEST_F(FlagsTest, RowAndDerivedEntriesOfOneTypeStayApart)
{
    only(1004, QStringLiteral("1,23"));
    EXPECT_EQ(Assist::getFiveBarCodeScale(1004), QStringLiteral("23"));
    EXPECT_EQ(Assist::configValueByConfigTypeNumber(1004), QStringLiteral("1,23"));
    EXPECT_EQ(Assist::getFiveBarCodeScale(1004), QStringLiteral("23"));
    EXPECT_FALSE(Assist::sharedInstance().isConfigValueTrue(1004));
}

TEST_F(FlagsTest, ScaleBarcodePrefix)
{
    const struct {
        std::optional<QString> value;
        std::optional<QString> expected; // nothing: no prefix
    } cases[] = {
        {QStringLiteral("1,23"), QStringLiteral("23")}, {QStringLiteral("1,2"), QStringLiteral("2")},
        {QStringLiteral("1"), QStringLiteral("")},      {QStringLiteral("1,"), QStringLiteral("")},
        {QStringLiteral("0,23"), std::nullopt},         {QStringLiteral(" 1,23"), std::nullopt},
        {QStringLiteral(""), std::nullopt},             {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        only(1004, c.value);
        const QString prefix = Assist::getFiveBarCodeScale(1004);
        if (c.expected) {
            EXPECT_FALSE(prefix.isNull()) << show(c.value).toStdString();
            EXPECT_EQ(prefix, *c.expected) << show(c.value).toStdString();
        } else {
            EXPECT_TRUE(prefix.isNull()) << show(c.value).toStdString() << " gave " << prefix.toStdString();
        }
    }
}

TEST_F(FlagsTest, PartnerParametersAreAJsonObject)
{
    only(1959, QStringLiteral("{\"city_code\":\"310100\",\"shop_code\":\"S-01\",\"n\":1}"));
    const auto parameters = Assist::ZQVConfigParameter();
    ASSERT_TRUE(parameters.has_value());
    EXPECT_EQ(parameters->value(QStringLiteral("city_code")).toString(), QStringLiteral("310100"));
    EXPECT_EQ(parameters->value(QStringLiteral("shop_code")).toString(), QStringLiteral("S-01"));
    EXPECT_EQ(Assist::ZQVConfigParameter(), parameters);

    // Readers look keys up: anything but an object is no value.
    const std::optional<QString> unusable[] = {QStringLiteral("not json"), QStringLiteral("[1,2]"),
                                               QStringLiteral("\"text\""),  QStringLiteral(""),
                                               QString(),                    std::nullopt};
    for (const auto& value : unusable) {
        only(1959, value);
        EXPECT_FALSE(Assist::ZQVConfigParameter().has_value()) << show(value).toStdString();
    }
}

TEST_F(FlagsTest, CategoryTypesFollowTheConfiguredOrder)
{
    auto makeTypes = [](std::initializer_list<std::int64_t> numbers) {
        QList<std::shared_ptr<VQLocalCategoryType>> types;
        for (std::int64_t n : numbers) {
            auto t = std::make_shared<VQLocalCategoryType>();
            t->categoryType = n;
            types.append(t);
        }
        return types;
    };
    auto order = [](const QList<std::shared_ptr<VQLocalCategoryType>>& types) {
        std::vector<std::pair<std::int64_t, std::int32_t>> out;
        for (const auto& t : types)
            out.emplace_back(t->categoryType, t->sort);
        return out;
    };
    using Order = std::vector<std::pair<std::int64_t, std::int32_t>>;

    // Without a value the list comes back as it was.
    only(168, std::nullopt);
    auto types = makeTypes({2, 0, 1});
    types[0]->sort = 5;
    EXPECT_EQ(order(Assist::sortLocalCategoryTypes(types)), (Order{{2, 5}, {0, 0}, {1, 0}}));

    // Type 0 stands beside type 2.
    only(168, QStringLiteral("3,2,1"));
    EXPECT_EQ(order(Assist::sortLocalCategoryTypes(makeTypes({0, 1, 2, 3}))),
              (Order{{3, 0}, {0, 1}, {2, 1}, {1, 2}}));

    // Unnamed types keep their sort; unknown and empty pieces name nothing
    // (an empty piece reads as type 0).
    only(168, QStringLiteral("9,,1,x3"));
    types = makeTypes({1, 5, 0});
    types[1]->sort = 1;
    EXPECT_EQ(order(Assist::sortLocalCategoryTypes(types)), (Order{{5, 1}, {1, 2}, {0, 3}}));
}

TEST_F(FlagsTest, LogisticsPlatformNames)
{
    const struct {
        std::int64_t platform;
        const char* name;
    } cases[] = {
        {1, "达达配送"}, {2, "蜂鸟配送"}, {3, "快服务配送"}, {4, "顺丰配送"},
        {5, "蜂鸟跑腿"}, {0, "自营"},     {6, "自营"},       {-1, "自营"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Assist::returnLogisticsPlatformName(c.platform), QString::fromUtf8(c.name)) << c.platform;
}

// Inside a database block the connection forms read with the block's
// connection; the others use it too instead of waiting for the queue.
TEST_F(FlagsTest, ReadsInsideADatabaseBlock)
{
    only(150, QStringLiteral("1"));
    store(102, QStringLiteral("0"));
    store(1959, QStringLiteral("{\"a\":1}"));
    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_TRUE(Assist::isNewGuideDataWithDB(db));
        EXPECT_TRUE(Assist::sharedInstance().isConfigValueFalse(102, db));
        EXPECT_FALSE(Assist::sharedInstance().isConfigValueTrue(102, db));
        EXPECT_EQ(Assist::sharedInstance().configByConfigTypeNumber(150, db)->configValue, QStringLiteral("1"));
        EXPECT_FALSE(Assist::isChainStoreEditProduct());
        EXPECT_TRUE(Assist::ZQVConfigParameter().has_value());
    });
    EXPECT_TRUE(Assist::isNewGuideData());
}

// Readers on several threads while the cache is cleared over and over: every
// read gives the table's value.
TEST_F(FlagsTest, ConcurrentReadersAndClears)
{
    only(101, QStringLiteral("1"));
    store(1004, QStringLiteral("1,88"));
    store(1959, QStringLiteral("{\"shop_code\":\"7\"}"));
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&wrong] {
            for (int i = 0; i < 100; ++i) {
                if (!Assist::isMemberQuotaRecharge() || !Assist::isChainStoreAddProduct()
                    || Assist::getFiveBarCodeScale(1004) != QStringLiteral("88")
                    || Assist::ZQVConfigParameter().value_or(QJsonObject()).value(QStringLiteral("shop_code"))
                        != QStringLiteral("7"))
                    ++wrong;
            }
        });
    }
    for (int i = 0; i < 200; ++i)
        Assist::clearCache();
    for (auto& r : readers)
        r.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
