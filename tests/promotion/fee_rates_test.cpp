#include "EngineFixture.h"

#include "catalog/VQProductTagExtDao.h"
#include "catalog/VQProductTagMappingDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "fees/VQTaxFeeAndServiceFeeControl.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace feeratestest {

// A cart whose products reach their tax rates every way a tag can give one.
class FeeRatesTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQProductTagMappingDao::createTableWithDB(db));
            ASSERT_TRUE(VQProductTagExtDao::createTableWithDB(db));
        });
        // 1: no tag (store rate 6 %); 2: 6 % and 13 % and an untaxed tag;
        // 3: a tax text that is no number (0 %, not the store rate);
        // 4: 9.5 % and 10 % (text order would pick 9.5); 9: only an untaxed tag.
        exec(QStringLiteral("insert into `producttagmapping` (`productUid`, `productTagUid`, `createdDateTime`) values "
                            "('2', '61', 'd'), ('2', '62', 'd'), ('2', '63', 'd'), ('3', '64', 'd'), ('4', '65', 'd'),"
                            " ('4', '66', 'd'), ('9', '63', 'd')"));
        exec(QStringLiteral("insert into `producttagext` (`productTagUid`, `taxPercent`) values "
                            "('61', '6'), ('62', '13'), ('64', 'abc'), ('65', '9.5'), ('66', '10')"));
        exec(QStringLiteral("insert into `user_option` (`rid`, `taxFeeRate`, `serviceFeeRate`) values (1, '6', '10')"));
    }

    static void flags(bool pricesIncludeTax, bool serviceFeeTaxed)
    {
        exec(QStringLiteral("delete from `user_config` where `configTypeNumber` in (132, 133)"));
        exec(QStringLiteral("insert into `user_config` (`configTypeNumber`, `configValue`) values (133, ?), (132, ?)"),
             {pricesIncludeTax ? QStringLiteral("1") : QStringLiteral("0"),
              serviceFeeTaxed ? QStringLiteral("1") : QStringLiteral("0")});
        VQUserConfigAssist::clearCache();
    }

    static std::shared_ptr<VQItem> sold(std::int64_t uid, std::int64_t productUid, const char* net, bool passPaid = false)
    {
        auto item = line(productUid, 1, net);
        item->uid = uid;
        item->netAmount = dec(net);
        if (passPaid)
            item->customerPassProductCost = QJsonObject{{QStringLiteral("totalAmount"), QLatin1String(net)}};
        return item;
    }

    // Product 2 twice, one of them paid by a pass product.
    static Items cart()
    {
        return {sold(1, 1, "106"), sold(2, 2, "113"), sold(3, 2, "56.5", true),
                sold(4, 3, "40"),  sold(5, 4, "22"),  sold(6, 9, "10.6")};
    }
};

TEST_F(FeeRatesTest, FixtureCartGivesTheSameFeesInBothModes)
{
    const struct {
        bool inclusive, serviceTaxed;
        const char* taxFee;
        const char* serviceFee;
        const char* result;
        const char* lineFees[6];
    } cases[] = {
        // On top: 6.36 + 14.69 + 0 (pass) + 0 + 2.2 + 0.636.
        {false, false, "23.886", "34.81", "406.796", {"6.36", "14.69", "0", "0", "2.2", "0.636"}},
        // Inside: 348.1 - 320 before tax, plus 6 % of the service fee.
        {true, true, "30.1886", "34.81", "384.9986", {"6", "13", "0", "0", "2", "0.6"}},
    };
    const char* rates[] = {"0.06", "0.13", "0.13", "0", "0.1", "0.06"};
    for (const auto& c : cases) {
        flags(c.inclusive, c.serviceTaxed);
        const Items lines = cart();
        VQTaxFeeAndServiceFeeControl fees;
        fees.computeTaxFeeAndServiceFeeWithoObjs(lines, dec("348.1"));
        EXPECT_EQ(fees.taxFee, dec(c.taxFee)) << c.inclusive << ": " << fees.taxFee.toStdString();
        EXPECT_EQ(fees.serviceFee, dec(c.serviceFee)) << c.inclusive << ": " << fees.serviceFee.toStdString();
        EXPECT_EQ(fees.resNetAmount, dec(c.result)) << c.inclusive << ": " << fees.resNetAmount.toStdString();
        ASSERT_EQ(fees.objs.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const auto* copy = dynamic_cast<const VQItem*>(fees.objs.at(i).get());
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->uid, lines.at(i)->uid);
            EXPECT_EQ(copy->taxFeeRate, dec(rates[i])) << i << ": " << copy->taxFeeRate.toStdString();
            EXPECT_EQ(copy->taxFee, dec(c.lineFees[i])) << i << ": " << copy->taxFee.toStdString();
            EXPECT_TRUE(lines.at(i)->taxFee.isNaN() && lines.at(i)->taxFeeRate.isNaN()) << i << ": the caller's line changed";
        }
    }
}

TEST_F(FeeRatesTest, RatesOfACartAreReadInTwoStatementsWhateverItsSize)
{
    flags(false, false);
    Items lines;
    for (int i = 0; i < 40; ++i)
        lines.append(cart());
    StatementCounter counter;
    VQTaxFeeAndServiceFeeControl fees;
    fees.computeTaxFeeAndServiceFeeWithoObjs(lines, dec("13924"));
    int tagReads = 0;
    int optionReads = 0;
    for (const QString& sql : counter.statements()) {
        tagReads += sql.contains(QLatin1String("producttag")) ? 1 : 0;
        optionReads += sql.contains(QLatin1String("user_option")) ? 1 : 0;
    }
    EXPECT_EQ(tagReads, 2); // the tags of the products, then their tax rows
    EXPECT_EQ(optionReads, 1);
    EXPECT_EQ(fees.taxFee, dec("955.44")); // 40 x 23.886
}

} // namespace feeratestest
