#include "ReceiptFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "printing/PrintMarkup.h"
#include "printing/prestatement/VQPreStatementPrint.h"
#include "printing/receipt/VQTicketPrint.h"

#include <gtest/gtest.h>

#include <QString>
#include <QList>
#include <QStringList>

namespace nutrient_test {

QString sp(int n) { return QString(n, QLatin1Char(' ')); }

class NutrientTest : public ReceiptTest {
protected:
    void SetUp() override
    {
        ReceiptTest::SetUp();
        addNutrient(501, QStringLiteral("蛋白质"), QStringLiteral("g"), "60");
        addNutrient(502, QStringLiteral("钠"), QStringLiteral("mg"), "0");
    }

    // Two lines of product P (quantities 2 and 1), P holding 10 g of protein per unit.
    QList<std::shared_ptr<VQItem>> twoLinesOfP()
    {
        auto first = line(QStringLiteral("P"), QStringLiteral("1"), 2, "5", "10");
        auto second = line(QStringLiteral("P"), QStringLiteral("1"), 1, "5", "5");
        addProductNutrient(first->productUid, 501, "10");
        return {first, second};
    }
};

TEST_F(NutrientTest, LinesOfOneProductMergeIntoOneRowInThe80mmColumns)
{
    const auto lines = twoLinesOfP();
    const QString table = VQTicketPrint::processProductNutrientPrintStringWithItems(lines, 42, false);
    EXPECT_EQ(table, QStringLiteral("项目") + sp(14) + " " + sp(8) + "含量" + " " + "每日摄入量\n"
                         + "蛋白质" + sp(12) + " " + sp(9) + "30g" + " " + sp(8) + "60\n");
    // The pre-statement's table is the same.
    EXPECT_EQ(VQPreStatementPrint::processProductNutrientPrintStringWithItems(lines, 42, false), table);
}

TEST_F(NutrientTest, SharedNutrientsAddUpWhereTheyFirstAppear)
{
    auto p = line(QStringLiteral("P"), QStringLiteral("1"), 1, "5", "5");
    auto q = line(QStringLiteral("Q"), QStringLiteral("2"), 0.5, "5", "5");
    auto r = line(QStringLiteral("R"), QStringLiteral("3"), -1, "5", "5");
    addProductNutrient(p->productUid, 502, "100");
    addProductNutrient(p->productUid, 501, "4");
    addProductNutrient(q->productUid, 501, "3");
    addProductNutrient(r->productUid, 999, "2"); // no such nutrient
    const QString table = VQTicketPrint::processProductNutrientPrintStringWithItems({p, q, r}, 42, false);
    const QStringList rows = table.split(QLatin1Char('\n'));
    ASSERT_EQ(rows.size(), 5) << table.toStdString();
    // A daily intake of 0 leaves its column blank.
    EXPECT_EQ(rows[1], QString() + QStringLiteral("钠") + sp(16) + " " + sp(7) + "100mg" + " " + sp(10));
    EXPECT_EQ(rows[2], QString() + QStringLiteral("蛋白质") + sp(12) + " " + sp(8) + "5.5g" + " " + sp(8) + "60");
    // An unknown nutrient keeps the amount alone; a negative line gives a negative amount.
    EXPECT_EQ(rows[3], QString() + sp(18) + " " + sp(10) + "-2" + " " + sp(10));
}

TEST_F(NutrientTest, BeautyEditionAnd58mmRowsFitTheirLines)
{
    const auto lines = twoLinesOfP();
    const QString row58 = VQTicketPrint::processProductNutrientPrintStringWithItems(lines, 32, true).split('\n')[1];
    EXPECT_EQ(row58, QStringLiteral("蛋白质") + sp(9) + " " + sp(4) + "30g" + " " + sp(6) + "60");

    VQNTradeVersionControl::setVersion(6);
    const QString table = VQTicketPrint::processProductNutrientPrintStringWithItems(lines, 42, false);
    EXPECT_EQ(table, QStringLiteral("用品成份") + sp(10) + " " + sp(14) + "数值单位\n" + "蛋白质" + sp(12) + " "
                         + sp(19) + "30g\n");
    const QString beauty58 = VQTicketPrint::processProductNutrientPrintStringWithItems(lines, 32, true);
    EXPECT_EQ(beauty58.split('\n')[1], QStringLiteral("蛋白质") + sp(9) + " " + sp(13) + "30g");
}

TEST_F(NutrientTest, LinesWithoutNutrientsGiveNoTable)
{
    auto plain = line(QStringLiteral("Plain"), QStringLiteral("9"), 1, "5", "5");
    EXPECT_EQ(VQTicketPrint::processProductNutrientPrintStringWithItems({plain}, 42, false), QString());
}

TEST_F(NutrientTest, ReceiptsEndWithTheTableExceptReprints)
{
    auto order = fixedOrder();
    order->items = twoLinesOfP();
    const auto info = fixedPayInfo();
    const QString protein = QStringLiteral("蛋白质") + sp(12) + " " + sp(9) + "30g";

    setUserOption(80, QString(), QStringLiteral("A#{营养成分}B"));
    EXPECT_TRUE(VQTicketPrint::receiptStringFromOrder(*order->deepcopy(), info.get(), {}, false).contains(protein));
    EXPECT_FALSE(VQTicketPrint::receiptStringFromOrder(*order->deepcopy(), info.get(), {}, true).contains(protein));

    setUserOption(80, QString(), QString()); // the built-in layout
    EXPECT_TRUE(VQTicketPrint::receiptStringFromOrder(*order->deepcopy(), info.get(), {}, false).contains(protein));
    order->refund = true;
    EXPECT_FALSE(VQTicketPrint::receiptStringFromOrder(*order->deepcopy(), info.get(), {}, false).contains(protein));
}

} // namespace nutrient_test
