// The product search: exact codes, the keyword list with extra barcodes, the
// products and categories it leaves out, and scale labels.
#include "SearchFixture.h"

#include "catalog/VQProductExtBarcodesDao.h"
#include "catalog/VQProductOptionDao.h"
#include "catalog/VQTypeDao.h"
#include "catalog/VQTypeOptionDao.h"

namespace search_test {

class ProductSearchTest : public SearchTest {
public:
    void SetUp() override
    {
        SearchTest::SetUp();
        VQModeStatusHelper::setModeStatus(1);
    }
};

TEST_F(ProductSearchTest, AnEmptyKeywordAnswersNothingOnce)
{
    product(1, QStringLiteral("123"), QStringLiteral("可乐"));
    for (const bool withForm : {false, true}) {
        if (withForm)
            VQProcessBarcodeScales::setBarcodeScalesForm(QStringLiteral("FWWWWWWC"));
        for (const QString& keyword : {QString(), QStringLiteral("")}) {
            const Answer answer = search(keyword);
            EXPECT_EQ(answer.calls, 1);
            EXPECT_TRUE(answer.nothing()) << withForm;
        }
    }
}

TEST_F(ProductSearchTest, AnExactCodeIsChosenAtOnceUnlessAScaleFormIsSet)
{
    product(1, QStringLiteral("x123y"), QStringLiteral("别的"));
    product(2, QStringLiteral("123"), QStringLiteral("可乐"));
    product(3, QStringLiteral("9"), QStringLiteral("含123的名字"));

    Answer answer = search(QStringLiteral("123"));
    EXPECT_EQ(answer.calls, 1);
    ASSERT_TRUE(answer.product);
    EXPECT_EQ(answer.product->uid, 2);
    EXPECT_EQ(answer.list, uids({2}));

    // A code that is no label of the form: the list is shown, nothing chosen.
    VQProcessBarcodeScales::setBarcodeScalesForm(QStringLiteral("FWWWWWWEEEEEC"));
    answer = search(QStringLiteral("123"));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.product);
    EXPECT_EQ(answer.list, uids({1, 2, 3}));
}

TEST_F(ProductSearchTest, ListsAndExactMatchesOfTheKeywordSearch)
{
    product(1, QStringLiteral("6901"), QStringLiteral("Cola Zero"), QStringLiteral("3"),
            {{QStringLiteral("pinyin"), QStringLiteral("klzt")}});
    product(2, QStringLiteral("6902"), QStringLiteral("Cola"));
    product(3, QStringLiteral("6903"), QStringLiteral("Tea"));
    product(4, QStringLiteral("6904"), QStringLiteral("Milk"), QStringLiteral("3"),
            {{QStringLiteral("enabled"), 0}});
    extBarcode(3, QStringLiteral("EXT-1"));
    extBarcode(2, QStringLiteral("EXT-2"));
    extBarcode(1, QStringLiteral("EXT-2"));
    extBarcode(1, QStringLiteral("COLA"));

    struct Case {
        const char* keyword;
        QList<std::int64_t> list;
        std::int64_t chosen; // 0: the list is shown
    };
    const Case cases[] = {
        {"cola", {1, 2}, 0},    // letters without regard to case
        {"COLA", {1, 2, 1}, 0}, // the extra barcode's product last, a second time
        {"Ze", {1}, 0},         // part of a name: listed, not chosen
        {"klzt", {1}, 0},       // pinyin initials
        {"Tea", {3}, 3},        // the whole name
        {"EXT-1", {3}, 3},      // one extra-barcode row
        {"EXT-2", {2, 1}, 0},   // two rows
        {"Milk", {}, 0},        // disabled
        {"nothing", {}, 0},
    };
    for (const Case& c : cases) {
        const Answer answer = search(QString::fromUtf8(c.keyword));
        EXPECT_EQ(answer.calls, 1) << c.keyword;
        EXPECT_EQ(answer.list, c.list) << c.keyword;
        EXPECT_EQ(answer.product ? answer.product->uid : 0, c.chosen) << c.keyword;
        EXPECT_FALSE(answer.request) << c.keyword;
    }
}

TEST_F(ProductSearchTest, TypedWildcardsAreMatchedLiterally)
{
    product(1, QStringLiteral("1"), QStringLiteral("50%off"));
    product(2, QStringLiteral("2"), QStringLiteral("50 off"));
    product(3, QStringLiteral("3"), QStringLiteral("a_b"));
    product(4, QStringLiteral("4"), QStringLiteral("axb"));
    EXPECT_EQ(search(QStringLiteral("50%")).list, uids({1}));
    EXPECT_EQ(search(QStringLiteral("A_")).list, uids({3}));
    EXPECT_EQ(search(QStringLiteral("%")).list, uids({1}));
}

TEST_F(ProductSearchTest, AHiddenProductIsFoundNeitherByCodeNameNorExtraBarcode)
{
    product(1, QStringLiteral("777"), QStringLiteral("隐藏的"));
    product(2, QStringLiteral("778"), QStringLiteral("看得见"));
    hideProduct(1);
    extBarcode(1, QStringLiteral("888"));
    for (const char* keyword : {"777", "隐藏", "888"}) {
        const Answer answer = search(QString::fromUtf8(keyword));
        EXPECT_EQ(answer.list, uids({})) << keyword;
        EXPECT_FALSE(answer.product) << keyword;
    }
    EXPECT_EQ(search(QStringLiteral("77")).list, uids({2}));
    EXPECT_TRUE(VQSearchProductsControl::isProductHidden(*VQProductDao::findByUid(1)));
    EXPECT_FALSE(VQSearchProductsControl::isProductHidden(*VQProductDao::findByUid(2)));
}

TEST_F(ProductSearchTest, HiddenProductsAreLeftOutOfLongListsToo)
{
    // More products than one statement asks about at a time.
    ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
        for (int p = 1; p <= 1200; ++p) {
            ASSERT_TRUE(db.executeUpdate(
                QStringLiteral("insert into `product`(`uid`,`name`,`code`,`enabled`,`selling_price`) values(?,?,?,1,'1')"),
                QVariantList {QString::number(p), QStringLiteral("长列表%1").arg(p), QStringLiteral("L%1").arg(p)}));
            if (p == 1 || p == 501 || p == 1200) {
                ASSERT_TRUE(db.executeUpdate(
                    QStringLiteral("insert into `product_option`(`productUid`,`hideFromEShop`) values(?,1)"),
                    QVariantList {QString::number(p)}));
            }
        }
    }));
    const Answer answer = search(QStringLiteral("长列表"));
    ASSERT_TRUE(answer.list);
    EXPECT_EQ(answer.list->size(), 1197);
    for (const std::int64_t hidden : {1, 501, 1200})
        EXPECT_FALSE(answer.list->contains(hidden)) << hidden;
    EXPECT_TRUE(answer.list->contains(500));
}

TEST_F(ProductSearchTest, ServicesWithoutStockLeaveTheStockDocumentsOfServiceEditions)
{
    product(1, QStringLiteral("S1"), QStringLiteral("洗剪吹"), QStringLiteral("30"), {{QStringLiteral("noStock"), 1}});
    product(2, QStringLiteral("S2"), QStringLiteral("洗发水"));
    struct Case {
        std::int64_t edition, mode;
        QList<std::int64_t> found;
    };
    const Case cases[] = {
        {6, 3, {2}},     // beauty, stock count
        {4, 10, {2}},    // mother and baby, purchasing
        {3, 7, {2}},     // life services, goods ordering
        {6, 1, {1, 2}},  // beauty, sale
        {0, 3, {1, 2}},  // retail, stock count
    };
    for (const Case& c : cases) {
        VQNTradeVersionControl::setVersion(c.edition);
        VQModeStatusHelper::setModeStatus(c.mode);
        EXPECT_EQ(search(QStringLiteral("洗")).list, c.found) << c.edition << " " << c.mode;
    }
}

TEST_F(ProductSearchTest, TheBakerySaleScreenLeavesOutHiddenCategories)
{
    ASSERT_TRUE(insertRow(QStringLiteral("type"), {{QStringLiteral("uid"), QStringLiteral("5")},
                                                   {QStringLiteral("name"), QStringLiteral("内部")}}));
    ASSERT_TRUE(insertRow(QStringLiteral("type_option"),
                          {{QStringLiteral("categoryUid"), QStringLiteral("5")}, {QStringLiteral("hideFromClient"), 1}}));
    // Hidden but no longer a category: stays.
    ASSERT_TRUE(insertRow(QStringLiteral("type_option"),
                          {{QStringLiteral("categoryUid"), QStringLiteral("6")}, {QStringLiteral("hideFromClient"), 1}}));
    product(1, QStringLiteral("B1"), QStringLiteral("面包坯"), QStringLiteral("1"), {{QStringLiteral("type_uid"), 5}});
    product(2, QStringLiteral("B2"), QStringLiteral("面包"), QStringLiteral("1"), {{QStringLiteral("type_uid"), 6}});
    product(3, QStringLiteral("B3"), QStringLiteral("面包干"), QStringLiteral("1"), {{QStringLiteral("type_uid"), 1}});

    struct Case {
        std::int64_t edition, mode;
        const char* config1137;
        QList<std::int64_t> byName;
        bool codeChosen;
    };
    const Case cases[] = {
        {5, 1, "0", {2, 3}, false},
        {5, 1, "1", {1, 2, 3}, true},
        {5, 2, "0", {1, 2, 3}, true},
        {0, 1, "0", {1, 2, 3}, true},
    };
    for (const Case& c : cases) {
        VQNTradeVersionControl::setVersion(c.edition);
        VQModeStatusHelper::setModeStatus(c.mode);
        setConfig(1137, QString::fromLatin1(c.config1137));
        EXPECT_EQ(search(QStringLiteral("面包")).list, c.byName) << c.edition << c.mode << c.config1137;
        const Answer byCode = search(QStringLiteral("B1"));
        EXPECT_EQ(byCode.product != nullptr, c.codeChosen) << c.edition << c.mode << c.config1137;
        if (!c.codeChosen) {
            EXPECT_EQ(byCode.list, uids({}));
        }
    }
}

// Scale labels: the product code by the form, then weight and amount.
class ScaleLabelSearchTest : public ProductSearchTest {
public:
    void SetUp() override
    {
        ProductSearchTest::SetUp();
        product(1, QStringLiteral("2100123"), QStringLiteral("排骨"), QStringLiteral("18.00"));
        product(2, QStringLiteral("2100456"), QStringLiteral("赠品"), QStringLiteral("0"));
    }
};

TEST_F(ScaleLabelSearchTest, WeightAndAmountBecomeQuantityAndPrice)
{
    struct Case {
        const char* form;
        const char* code;
        std::int64_t product;
        double quantity;
        const char* price;
    };
    const Case cases[] = {
        {"FWWWWWWEEEEENNNNNC", "210012302500012508", 1, 1.25, "20"}, // 25.00 for 1.250 kg
        {"FWWWWWWEEEEEC", "2100123036005", 1, 2, "18"},              // 36.00 at 18.00
        {"FWWWWWWNNNNNC", "2100123000503", 1, 0.05, "18"},           // fifty grams
        {"FWWWWWWC", "21001237", 1, 1, "18"},                        // the code alone
        {"FWWWWWWEEEEENNNNNC", "210012303600000008", 1, 2, "18"},    // weight 0: amount ÷ price
        {"FWWWWWWNNNNNC", "2100123000003", 1, 1, "18"},              // weight 0 and no amount: the code alone
        {"FWWWWWWEEEEEC", "2100456036005", 2, 1, "0"},               // amount, no price: one at the price
        {"FWWWWWWEEEEENNNNNC", "210045602500012508", 2, 1.25, "20"}, // weight and amount at any price
    };
    for (const Case& c : cases) {
        VQProcessBarcodeScales::setBarcodeScalesForm(QString::fromLatin1(c.form));
        const Answer answer = search(QString::fromLatin1(c.code));
        EXPECT_EQ(answer.calls, 1) << c.code;
        ASSERT_TRUE(answer.request) << c.code;
        EXPECT_FALSE(answer.list) << c.code;
        EXPECT_EQ(answer.request->productUid, c.product) << c.code;
        ASSERT_TRUE(answer.request->product) << c.code;
        EXPECT_EQ(answer.request->product->uid, c.product) << c.code;
        EXPECT_DOUBLE_EQ(answer.request->quantity, c.quantity) << c.code;
        EXPECT_EQ(answer.request->sellPrice, dec(c.price)) << c.code;
        EXPECT_EQ(answer.request->discount, dec("100")) << c.code;
    }
}

TEST_F(ScaleLabelSearchTest, LabelsWithoutAProductOrAQuantityFallBackToThePlainSearch)
{
    // The whole label is also a product's own code.
    product(3, QStringLiteral("2999999036005"), QStringLiteral("整码商品"));
    product(4, QStringLiteral("9"), QStringLiteral("带210012300000000000的名字"));
    struct Case {
        const char* form;
        const char* code;
        QList<std::int64_t> list;
        std::int64_t chosen;
    };
    const Case cases[] = {
        {"FWWWWWWEEEEEC", "2999999036005", {3}, 3},              // unknown product code
        {"FWWWWWWEEEEEC", "2100123000005", {}, 0},               // amount 0: no line of nothing
        {"FWWWWWWEEEEENNNNNC", "210045603600000008", {}, 0},     // weight 0, amount, price 0
        {"FWWWWWWEEEEENNNNNC", "210012300000000000", {4}, 0},    // weight 0, amount 0
        {"DDDDDDDDDDDDC", "2100123036005", {}, 0},               // no product code in the form
        {"FWWWWWWEEEEEC", "2100123", {1, 4}, 0},                 // no label: the list, nothing chosen
    };
    for (const Case& c : cases) {
        VQProcessBarcodeScales::setBarcodeScalesForm(QString::fromLatin1(c.form));
        const Answer answer = search(QString::fromLatin1(c.code));
        EXPECT_EQ(answer.calls, 1) << c.code;
        EXPECT_FALSE(answer.request) << c.code;
        EXPECT_EQ(answer.list, c.list) << c.code;
        EXPECT_EQ(answer.product ? answer.product->uid : 0, c.chosen) << c.code;
    }
}

} // namespace search_test
