// Product lookups for the grid and the pickers: barcode-prefix variants and
// their derivation, the store order, the option filters, the category at an
// index, the self-service restriction and the art-training list.
#include "EngineFixture.h"

#include "catalog/VQProduct.h"
#include "catalog/VQType.h"
#include "core/database/VQOptionDao.h"
#include "passes/VQLocalPassProductPromotion.h"
#include "sale/VQNOperationModeControl.h"
#include "sale/VQNProductAssist.h"

#include <QStringList>

#include <limits>

namespace productlists_test {

class ProductListsTest : public EngineTest {
public:
    void TearDown() override
    {
        VQAppContext::setClientMode(0);
        EngineTest::TearDown();
    }

    // A product of `category` with its code; `pre` is the stored prefix.
    static std::shared_ptr<VQProduct> product(std::int64_t uid, const QString& code, const QString& pre = QString(),
                                              std::int64_t category = 1, const QString& price = QStringLiteral("10"))
    {
        return addProduct(uid, price,
                          {{QStringLiteral("code"), code},
                           {QStringLiteral("pre_barcode"), pre.isNull() ? QVariant() : QVariant(pre)},
                           {QStringLiteral("type_uid"), QString::number(category)}});
    }
    static void place(std::int64_t productUid, int position, int hidden = 0)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("product_option"), {{QStringLiteral("productUid"), QString::number(productUid)},
                                                                 {QStringLiteral("productOrder"), position},
                                                                 {QStringLiteral("hideFromEShop"), hidden}}));
    }
    static QList<std::int64_t> uids(const VQNProductAssist::Products& products)
    {
        QList<std::int64_t> out;
        for (const auto& p : products)
            out << p->uid;
        return out;
    }
    static QString storedPrefix(std::int64_t uid)
    {
        QString pre;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(QStringLiteral("select `pre_barcode` from `product` where `uid`=?"), QString::number(uid));
            if (rs && rs->next())
                pre = rs->stringForColumnIndex(0);
        });
        return pre;
    }
};

TEST_F(ProductListsTest, PrefixesAreDerivedFromTheLastDashAndFindTheVariants)
{
    const VQNProductAssist::Products products = {
        product(1, QStringLiteral("ABC-12")),  product(2, QStringLiteral("ABC-13")),
        product(3, QStringLiteral("ABC-2-7")), product(4, QStringLiteral("XY-")),
        product(5, QStringLiteral("PLAIN"), QStringLiteral("OLD-")),
        product(6, QStringLiteral("ABC-14"), QString(), 2), // another category
    };
    ASSERT_TRUE(VQNProductAssist::processProductPreBarcode(products));
    const QStringList expected = {"ABC-", "ABC-", "ABC-2-", "XY-", "OLD-", "ABC-"};
    for (int i = 0; i < products.size(); ++i) {
        EXPECT_EQ(storedPrefix(products.at(i)->uid), expected.at(i)) << i;
        if (i != 4) {
            EXPECT_EQ(products.at(i)->preBarcode, expected.at(i)) << i;
        }
    }

    // Same category and exactly the same prefix: ABC-2-7 is not a variant of ABC-12.
    EXPECT_EQ(uids(VQNProductAssist::getProductsByBarcode(VQProductDao::findByUid(1))), (QList<std::int64_t>{1, 2}));
    EXPECT_EQ(uids(VQNProductAssist::getProductsByBarcode(VQProductDao::findByUid(3))), (QList<std::int64_t>{3}));
    auto noPrefix = std::make_shared<VQProduct>();
    noPrefix->uid = 99;
    EXPECT_EQ(VQNProductAssist::getProductsByBarcode(noPrefix), (VQNProductAssist::Products{noPrefix}));

    // Several products: each variant once, a product without a prefix as a
    // copy, all in the store order.
    place(2, 1);
    place(1, 2);
    const auto all = VQNProductAssist::getProductsByBarcodes(
        {VQProductDao::findByUid(1), VQProductDao::findByUid(2), noPrefix});
    EXPECT_EQ(uids(all), (QList<std::int64_t>{2, 1, 99}));
    EXPECT_NE(all.last(), noPrefix);
}

TEST_F(ProductListsTest, StoreOrderAndOptionFilters)
{
    ASSERT_TRUE(insertRow(QStringLiteral("type_option"),
                          {{QStringLiteral("categoryUid"), QStringLiteral("2")}, {QStringLiteral("hideFromClient"), 1}}));
    const auto unplaced = product(1, QStringLiteral("A"));
    const auto second = product(2, QStringLiteral("B"));
    const auto first = product(3, QStringLiteral("C"));
    const auto hidden = product(4, QStringLiteral("D"));
    const auto hiddenCategory = product(5, QStringLiteral("E"), QString(), 2);
    place(2, 5);
    place(3, -1);
    place(4, 0, 1);
    place(5, 1);

    const auto sorted = VQNProductAssist::sortProductList(VQNProductAssist::Products{unplaced, second, first});
    EXPECT_EQ(uids(sorted), (QList<std::int64_t>{3, 2, 1}));
    EXPECT_EQ(unplaced->order, std::numeric_limits<std::int32_t>::max());

    auto offer = std::make_shared<VQLocalPassProductPromotion>();
    offer->product = second;
    auto otherOffer = std::make_shared<VQLocalPassProductPromotion>();
    otherOffer->product = first;
    EXPECT_EQ(VQNProductAssist::sortProductList(QList{offer, otherOffer}), (VQNProductAssist::Products{first, second}));

    // Without an option row a product counts as hidden from the web shop, but
    // passes the product-and-category filter.
    EXPECT_EQ(uids(VQNProductAssist::filterHiddenProductFromProducts({unplaced, second, hidden, hiddenCategory})),
              (QList<std::int64_t>{2, 5}));
    EXPECT_EQ(VQNProductAssist::filterByProductOption(unplaced), unplaced);
    EXPECT_EQ(VQNProductAssist::filterByProductOption(second), second);
    EXPECT_EQ(VQNProductAssist::filterByProductOption(hidden), nullptr);
    EXPECT_EQ(VQNProductAssist::filterByProductOption(hiddenCategory), nullptr);
}

TEST_F(ProductListsTest, CategoryAtAnIndexAndTheArtTrainingList)
{
    product(1, QStringLiteral("A"));
    product(2, QStringLiteral("B"));
    product(3, QStringLiteral("C"), QString(), 2);
    place(1, 3, 1); // hidden from the web shop: only the art-training list shows it
    place(2, 1);
    QList<std::shared_ptr<VQType>> types;
    for (const std::int64_t uid : {1, 2, 3}) {
        types << std::make_shared<VQType>();
        types.last()->uid = uid;
    }
    for (const std::int64_t index : {std::int64_t(3), std::int64_t(5), std::numeric_limits<std::int64_t>::max()})
        EXPECT_FALSE(VQNProductAssist::getProductsWithTypes(types, index).has_value()) << index;
    const auto grid = VQNProductAssist::getProductsWithTypes(types, 0);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(uids(*grid), (QList<std::int64_t>{2}));
    EXPECT_EQ(uids(*VQNProductAssist::getProductsWithTypes(types, 1)), (QList<std::int64_t>{3}));

    // In the store order, though the table holds 1 before 2.
    EXPECT_EQ(uids(VQNProductAssist::findForArtTrainByTypeUid(1)), (QList<std::int64_t>{2, 1}));
}

TEST_F(ProductListsTest, SelfServiceDeviceOffersOnlyProductsItMaySell)
{
    const auto allowed = product(1, QStringLiteral("A"));
    const auto refused = product(2, QStringLiteral("B"));
    const auto unset = product(3, QStringLiteral("C"));
    ASSERT_TRUE(insertRow(QStringLiteral("cate_setting"),
                          {{QStringLiteral("productUid"), QStringLiteral("1")}, {QStringLiteral("canSelfHelp"), QStringLiteral("1")}}));
    ASSERT_TRUE(insertRow(QStringLiteral("cate_setting"),
                          {{QStringLiteral("productUid"), QStringLiteral("2")}, {QStringLiteral("canSelfHelp"), QStringLiteral("0")}}));
    const VQNProductAssist::Products products{allowed, refused, unset};

    struct Case {
        std::int64_t clientMode; // 2: self-service
        const char* option;      // OptionCanAllProductOnSelpHelp; null: absent
        QList<std::int64_t> offered;
    };
    const Case cases[] = {
        {0, "0", {1, 2, 3}},
        {2, nullptr, {1, 2, 3}},
        {2, "1", {1, 2, 3}},
        {2, "0", {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.clientMode << " option " << (c.option ? c.option : "absent"));
        VQAppContext::setClientMode(c.clientMode);
        ASSERT_TRUE(VQOptionDao::setOptionValue(c.option ? QString::fromLatin1(c.option) : QString(),
                                                QStringLiteral("OptionCanAllProductOnSelpHelp")));
        EXPECT_EQ(uids(VQNProductAssist::productsWithProducts(products)), c.offered);
        EXPECT_EQ(uids(VQNProductAssist::findByTypeUid(1)), c.offered);
    }
}

TEST_F(ProductListsTest, ShownInTheCurrentModeAndFoldedTiles)
{
    VQNTradeVersionControl::setVersion(1); // dining
    const auto service = product(1, QStringLiteral("S"));
    service->noStock = 1;
    const auto box = product(2, QStringLiteral("B"));
    ASSERT_TRUE(insertRow(QStringLiteral("case_product"), {{QStringLiteral("uid"), QStringLiteral("1")},
                                                           {QStringLiteral("case_product_uid"), QStringLiteral("2")},
                                                           {QStringLiteral("case_item_product_uid"), QStringLiteral("3")}}));
    const auto item = product(3, QStringLiteral("I"));
    const auto small = product(4, QStringLiteral("T-18"), QStringLiteral("T-"), 1, QStringLiteral("18"));
    const auto large = product(5, QStringLiteral("T-25"), QStringLiteral("T-"), 1, QStringLiteral("25"));

    struct Case {
        std::int32_t mode;
        bool service, box, item;
    };
    for (const Case& c : {Case{1, true, true, true}, Case{7, true, true, true}, Case{3, false, true, true},
                          Case{6, false, false, true}}) {
        SCOPED_TRACE(c.mode);
        VQNOperationModeControl::setOperationMode(c.mode);
        EXPECT_EQ(VQNProductAssist::hasShowWithNostockProduct(*service), c.service);
        EXPECT_EQ(VQNProductAssist::hasShowWithNostockProduct(*box), c.box);
        EXPECT_EQ(VQNProductAssist::hasShowWithNostockProduct(*item), c.item);
    }

    VQNOperationModeControl::setOperationMode(1);
    const auto tiles = VQNProductAssist::filterSameProduct({small, large});
    ASSERT_EQ(tiles.size(), 1);
    EXPECT_EQ(*tiles.first()->minSellingPrice, platform::Decimal(18));
    EXPECT_EQ(*tiles.first()->maxSellingPrice, platform::Decimal(25));
    VQNOperationModeControl::setOperationMode(3);
    const auto counted = VQNProductAssist::filterSameProduct({small, large});
    ASSERT_EQ(counted.size(), 2);
    EXPECT_EQ(*counted.last()->minSellingPrice, platform::Decimal(25));
    EXPECT_EQ(*counted.last()->maxSellingPrice, platform::Decimal(25));

    small->attribute5 = QStringLiteral("SPU1");
    large->attribute5 = QStringLiteral("SPU1");
    EXPECT_EQ(VQNProductAssist::processMultiSpecificationsWithProducts({service, small, large}),
              (VQNProductAssist::Products{service, small}));
}

} // namespace productlists_test
