// The category bar for each category-type filter, the entries of the chosen
// category, the add-product tile, the sort rule and second-level categories.
#include "MainFixture.h"

#include "account/rights/VQCashierAuthIDs.h"
#include "catalog/VQProduct.h"
#include "catalog/VQType.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "passes/VQLocalPassProductPromotion.h"

namespace mainlists_test {

using maintest::MainTest;

class MainListsTest : public MainTest {
public:
    void SetUp() override
    {
        MainTest::SetUp();
        setConfig(163, QStringLiteral("1")); // chain stores may add products
        right(cartpaneltest::kCashier, cashierauth::kAddAndEditProducts, 1);
        // Categories of every kind: 1 goods, 2 other goods, 3 course, 4 card, 5 service.
        exec(QStringLiteral("insert into `type`(`uid`,`name`,`order`,`enabled`,`parentUid`,`categoryType`) values"
                            "('1','Food',1,1,'0',0),('2','Goods',2,1,'0',2),('3','Course',3,1,'0',3),"
                            "('4','Card',4,1,'0',4),('5','Service',5,1,'0',1)"));
        // A combo group and a pass product valid today.
        exec(QStringLiteral("insert into `promotion_rule`(`uid`,`start_date`,`end_date`,`enabled`) values"
                            "('50','2000-01-01 00:00:00','2999-01-01 00:00:00',1)"));
        exec(QStringLiteral(
            "insert into `promotion_combo_group`(`uid`,`rule_uid`,`show_in_category`) values('60','50','1')"));
        exec(QStringLiteral("insert into `pass_product`(`uid`,`productUid`,`price`,`enable`,`timeLimitType`,"
                            "`showInRShop`) values('80','70','30',1,0,'1')"));
        exec(QStringLiteral("insert into `pass_product_promotion`(`uid`,`passProductUid`,`productUid`,`enable`) values"
                            "('90','80','70',1)"));
        addProduct(70, QStringLiteral("100"), {{QStringLiteral("type_uid"), QStringLiteral("4")}});
        addProduct(11, QStringLiteral("9"), {{QStringLiteral("type_uid"), QStringLiteral("1")}});
        addProduct(12, QStringLiteral("3"), {{QStringLiteral("type_uid"), QStringLiteral("1")}});
        addProduct(13, QStringLiteral("5"), {{QStringLiteral("type_uid"), QStringLiteral("1")}});
        addProduct(51, QStringLiteral("5"), {{QStringLiteral("type_uid"), QStringLiteral("5")}});
    }

    QStringList bar() const
    {
        QStringList out;
        for (const auto& type : main->types)
            out << QStringLiteral("%1 %2").arg(type->uid).arg(type->name);
        return out;
    }
    // The grid as the screen builds it: entries, then the sort rule.
    QList<std::int64_t> grid(std::int64_t index)
    {
        main->selectedTypeIndex.set(index);
        const auto entries = main->getDatasFromType();
        QList<std::int64_t> out;
        if (!entries)
            return {-999};
        for (const auto& entry : VQNMainViewModel::sortProductList(*entries)) {
            if (auto p = std::dynamic_pointer_cast<VQProduct>(entry))
                out << p->uid;
            else if (auto g = std::dynamic_pointer_cast<VQPromotionComboGroup>(entry))
                out << g->uid;
            else if (auto o = std::dynamic_pointer_cast<VQLocalPassProductPromotion>(entry))
                out << o->productUid;
        }
        return out;
    }
    std::int64_t indexOf(std::int64_t uid) const
    {
        for (qsizetype i = 0; i < main->types.size(); ++i)
            if (main->types.at(i)->uid == uid)
                return i;
        return VQNMainViewModel::kNotFound;
    }
};

TEST_F(MainListsTest, CategoryTypeFiltersShapeTheBar)
{
    struct Case {
        std::int64_t version;
        std::int64_t filter;
        QStringList bar;
    };
    const Case cases[] = {
        {1, -1, {"-1 套餐促销", "1 Food", "2 Goods", "3 Course", "4 Card", "5 Service", "-2 次卡"}},
        {6, -1, {"-1 套餐促销", "1 Food", "2 Goods", "3 Course", "4 Card", "5 Service", "-2 全部次卡"}},
        {1, 0, {"-1 套餐促销", "1 Food", "2 Goods"}},
        {1, 1, {"4 Card", "5 Service"}},
        {1, 3, {"-2 全部", "3 Course", "4 Card"}},
    };
    for (const Case& c : cases) {
        VQNTradeVersionControl::setVersion(c.version);
        main->categoryType = c.filter;
        main->loadProductTypeData();
        EXPECT_EQ(bar(), c.bar) << c.version << " " << c.filter;
    }
    // Selecting the first category also redraws the bar, with an empty bar too.
    main->types.clear();
    main->refreshProductTypeSelected();
    EXPECT_EQ(main->selectedTypeIndex.get(), 0);
    EXPECT_EQ(main->lastSelectedTypeIndex, 0);
    EXPECT_EQ(events, QStringList{QStringLiteral("type bar")});
    EXPECT_FALSE(main->getDatasFromType());
    EXPECT_EQ(main->getTypeAndSecondLevelTypeNameText(), QString());
}

TEST_F(MainListsTest, AddProductTileOnlyWhereItMayBeUsed)
{
    main->loadProductTypeData();
    const std::int64_t food = indexOf(1);
    EXPECT_EQ(grid(food), (QList<std::int64_t>{11, 12, 13, 0}));
    EXPECT_EQ(main->products.size(), 4);
    EXPECT_EQ(grid(indexOf(-1)), QList<std::int64_t>{60});         // combos: unfiltered, no tile
    EXPECT_EQ(grid(indexOf(5)), QList<std::int64_t>{51});          // a service category
    EXPECT_EQ(grid(indexOf(-2)), QList<std::int64_t>{70});         // pass products, no tile

    VQAppContext::setClientMode(2); // a self-service device
    EXPECT_EQ(grid(food), (QList<std::int64_t>{11, 12, 13}));
    VQAppContext::setClientMode(0);
    VQModeStatusHelper::setModeStatus(3);
    EXPECT_EQ(grid(food), (QList<std::int64_t>{11, 12, 13}));
    VQModeStatusHelper::setModeStatus(1);
    setConfig(163, QStringLiteral("0"));
    EXPECT_EQ(grid(food), (QList<std::int64_t>{11, 12, 13}));
    EXPECT_EQ(grid(42), QList<std::int64_t>{-999}); // out of range: nil
}

TEST_F(MainListsTest, SortRuleOfConfiguration1087)
{
    setConfig(163, QStringLiteral("0"));
    main->loadProductTypeData();
    const std::int64_t food = indexOf(1);
    for (const char* value : {"0", "-1", "5", "9x"})  {
        setConfig(1087, QString::fromLatin1(value));
        EXPECT_EQ(grid(food), (QList<std::int64_t>{11, 12, 13})) << value;
    }
    setConfig(1087, QStringLiteral("3"));
    EXPECT_EQ(grid(food), (QList<std::int64_t>{12, 13, 11}));
}

TEST_F(MainListsTest, SecondLevelCategoriesNeedOneChosen)
{
    setConfig(163, QStringLiteral("0"));
    exec(QStringLiteral("insert into `type`(`uid`,`name`,`order`,`enabled`,`parentUid`,`categoryType`) values"
                        "('101','Noodles',1,1,'1',0),('102','Rice',2,1,'1',0)"));
    addProduct(21, QStringLiteral("5"), {{QStringLiteral("type_uid"), QStringLiteral("102")}});
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("1"), QStringLiteral("vq_display_second_product_type")));
    VQProductLoader::clear();
    main->loadProductTypeData();
    const std::int64_t food = indexOf(1);
    main->selectedSecondLevelTypeIndex.set(VQNMainViewModel::kNotFound);
    EXPECT_EQ(grid(food), QList<std::int64_t>{-999});
    EXPECT_EQ(main->getTypeAndSecondLevelTypeNameText(), QStringLiteral("Food"));
    main->selectedSecondLevelTypeIndex.set(1);
    EXPECT_EQ(grid(food), QList<std::int64_t>{21});
    EXPECT_EQ(main->getTypeAndSecondLevelTypeNameText(), QStringLiteral("Food > Rice"));
    main->selectedSecondLevelTypeIndex.set(2);
    EXPECT_EQ(grid(food), QList<std::int64_t>{-999});
}

TEST_F(MainListsTest, ArtTrainingCardCategoryListsOnlyPassProducts)
{
    setConfig(163, QStringLiteral("0"));
    addProduct(71, QStringLiteral("40"), {{QStringLiteral("type_uid"), QStringLiteral("4")}});
    VQNTradeVersionControl::setVersion(10);
    for (std::int64_t filter : {3, 1}) {
        main->categoryType = filter;
        main->loadProductTypeData();
        EXPECT_EQ(grid(indexOf(4)), QList<std::int64_t>{70}) << filter;
    }
    // Outside art training the whole category shows.
    VQNTradeVersionControl::setVersion(1);
    main->categoryType = -1;
    main->loadProductTypeData();
    EXPECT_EQ(grid(indexOf(4)), (QList<std::int64_t>{70, 71}));
}

// With no categories stored the bar holds only the add-category tile, which
// is never a chosen category to come back to.
TEST_F(MainTest, OnlyTheAddCategoryTileLeavesNothingChosenBefore)
{
    setConfig(163, QStringLiteral("1"));
    right(cartpaneltest::kCashier, cashierauth::kAddAndEditProducts, 1);
    main->lastSelectedTypeIndex = 3;
    main->loadProductTypeData();
    ASSERT_EQ(main->types.size(), 1);
    EXPECT_EQ(main->types.first()->uid, 0);
    EXPECT_EQ(main->lastSelectedTypeIndex, VQNMainViewModel::kNotFound);
    main->refreshProductTypeSelected();
    EXPECT_EQ(main->selectedTypeIndex.get(), 0);
    const auto entries = main->getDatasFromType();
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1); // the add-product tile alone
    EXPECT_EQ(std::dynamic_pointer_cast<VQProduct>(entries->first())->uid, 0);
}

} // namespace mainlists_test
