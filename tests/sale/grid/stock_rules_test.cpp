// When a grid entry counts as out of stock: the store option, the dining
// sell state, variant families, case, no-stock and combination products, and
// combo groups with their choice packages.
#include "GridFixture.h"

#include "catalog/VQProductDao.h"
#include "promotion/VQPromotionComboGroup.h"
#include "sale/grid/ProductCellLookups.h"
#include "sale/grid/VQNProductCellManager.h"

namespace gridtest {
namespace {

using Manager = VQNProductCellManager;

class StockRulesTest : public GridTest {
protected:
    static QVariantMap stock(const char* value, QVariantMap more = {})
    {
        more.insert(QStringLiteral("stock"), QString::fromLatin1(value));
        return more;
    }
    static void comboRow(int uid, int group, int product, int package)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("promotion_combos"),
                              {{QStringLiteral("uid"), QString::number(uid)},
                               {QStringLiteral("rule_uid"), QStringLiteral("50")},
                               {QStringLiteral("combo_group_uid"), QString::number(group)},
                               {QStringLiteral("product_uid"), QString::number(product)},
                               {QStringLiteral("product_quantity"), QStringLiteral("1")},
                               {QStringLiteral("promotionOptionPackageUid"), QString::number(package)},
                               {QStringLiteral("sortValue"), QString::number(uid)}}));
    }
};

TEST_F(StockRulesTest, ProductsByOptionEditionFamilyAndKind)
{
    const QString spu = QStringLiteral("attribute5");
    addProduct(1, QStringLiteral("5"), stock("-3"));
    addProduct(2, QStringLiteral("5"), stock("0"));
    addProduct(3, QStringLiteral("5"), stock("0", {{QStringLiteral("noStock"), 1}}));
    // One SPU with stock left in one variant, one without any.
    addProduct(4, QStringLiteral("5"), stock("0", {{spu, QStringLiteral("S1")}}));
    addProduct(5, QStringLiteral("5"), stock("0", {{spu, QStringLiteral("S1")}}));
    addProduct(6, QStringLiteral("5"), stock("2", {{spu, QStringLiteral("S1")}}));
    addProduct(7, QStringLiteral("5"), stock("0", {{spu, QStringLiteral("S2")}}));
    addProduct(8, QStringLiteral("5"), stock("0", {{spu, QStringLiteral("S2")}}));
    addProduct(9, QStringLiteral("5"), stock("0", {{spu, QStringLiteral("S2")}}));
    // Alone in its SPU, but sharing its barcode prefix with a stocked product.
    addProduct(10, QStringLiteral("5"), stock("0", {{QStringLiteral("code"), QStringLiteral("AB-1")},
                                                    {QStringLiteral("pre_barcode"), QStringLiteral("AB-")}}));
    addProduct(11, QStringLiteral("5"), stock("4", {{QStringLiteral("code"), QStringLiteral("AB-2")},
                                                    {QStringLiteral("pre_barcode"), QStringLiteral("AB-")}}));
    // In sell state.
    addProduct(12, QStringLiteral("5"), stock("0"));
    exec(QStringLiteral("insert into `cate_setting`(`productUid`,`sellState`) values('12',1)"));
    // Combinations: one with a stocked item, one without; one listing itself.
    addProduct(13, QStringLiteral("5"), stock("9", {{QStringLiteral("attribute9"), QStringLiteral("1")}}));
    addProduct(14, QStringLiteral("5"), stock("0"));
    addProduct(15, QStringLiteral("5"), stock("5"));
    addProduct(16, QStringLiteral("5"), stock("9", {{QStringLiteral("attribute9"), QStringLiteral("1")}}));
    addProduct(17, QStringLiteral("5"), stock("0"));
    addProduct(18, QStringLiteral("5"), stock("0"));
    addProduct(26, QStringLiteral("5"), stock("9", {{QStringLiteral("attribute9"), QStringLiteral("1")}}));
    exec(QStringLiteral("insert into `combproductitem`(`uid`,`combProductUid`,`combItemProductUid`) values"
                        "('131','13','14'),('132','13','15'),('161','16','17'),('162','16','18'),('261','26','26')"));
    // Cases: without case rows, covered by the item, short of the item.
    addProduct(19, QStringLiteral("5"), stock("5", {{QStringLiteral("is_case_product"), 1}}));
    addProduct(20, QStringLiteral("5"), stock("0", {{QStringLiteral("is_case_product"), 1}}));
    addProduct(21, QStringLiteral("5"), stock("10"));
    addProduct(22, QStringLiteral("5"), stock("9", {{QStringLiteral("is_case_product"), 1}}));
    addProduct(23, QStringLiteral("5"), stock("2"));
    exec(QStringLiteral("insert into `case_product`(`uid`,`case_product_uid`,`case_item_product_uid`,"
                        "`case_item_product_quantity`) values('200','20','21','6'),('220','22','23','6')"));
    // An absent stock is no stock.
    addProduct(24, QStringLiteral("5"), stock(""));
    exec(QStringLiteral("update `product` set `stock`=NULL where `uid`='24'"));

    struct Case {
        const char* name;
        int edition;
        int stockBelowZero;
        std::int64_t product;
        bool outOfStock;
    };
    const Case cases[] = {
        {"not limited, stock -3", 0, 0, 1, false},
        {"limited, stock 0", 0, 1, 2, true},
        {"limited, stock 0, keeps no stock", 0, 1, 3, false},
        {"limited, SPU with one stocked variant (a)", 0, 1, 4, false},
        {"limited, SPU with one stocked variant (b)", 0, 1, 5, false},
        {"limited, SPU with one stocked variant (c)", 0, 1, 6, false},
        {"limited, SPU without stock (a)", 0, 1, 7, true},
        {"limited, SPU without stock (c)", 0, 1, 9, true},
        {"limited, prefix sibling with stock", 0, 1, 10, false},
        {"dining, not limited, sell state, stock 0", 1, 0, 12, true},
        {"retail, not limited, sell state, stock 0", 0, 0, 12, false},
        {"not limited, combination with a stocked item", 0, 0, 13, false},
        {"not limited, combination without stocked items", 0, 0, 16, true},
        {"not limited, combination listing only itself", 0, 0, 26, true},
        {"limited, combination with a stocked item", 0, 1, 13, false},
        {"limited, combination without stocked items", 0, 1, 16, true},
        {"limited, case without case rows", 0, 1, 19, true},
        {"limited, case covered by its item", 0, 1, 20, false},
        {"limited, case short of its item", 0, 1, 22, true},
        {"not limited, case short of its item", 0, 0, 22, false},
        {"limited, stock absent", 0, 1, 24, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VQNTradeVersionControl::setVersion(c.edition);
        setStockBelowZero(c.stockBelowZero);
        const auto product = VQProductDao::findByUid(c.product);
        ASSERT_TRUE(product);
        EXPECT_EQ(Manager::isOutOsStock(*product), c.outOfStock);
        ProductCellLookups shared;
        EXPECT_EQ(Manager::isOutOsStock(*product, shared), c.outOfStock) << "with shared lookups";
    }
}

TEST_F(StockRulesTest, ComboGroupIsOutWhenOnePackageHasNothingInStock)
{
    addProduct(1, QStringLiteral("5"), stock("0"));
    addProduct(2, QStringLiteral("5"), stock("0"));
    addProduct(3, QStringLiteral("5"), stock("3"));
    ASSERT_TRUE(insertRow(QStringLiteral("promotion_option_package"),
                          {{QStringLiteral("uid"), QStringLiteral("71")}, {QStringLiteral("optionQuantity"), 1}}));
    ASSERT_TRUE(insertRow(QStringLiteral("promotion_option_package"),
                          {{QStringLiteral("uid"), QStringLiteral("72")}, {QStringLiteral("optionQuantity"), 1}}));
    // 41: package 71 all out, package 72 stocked. 42: 71 with one stocked product.
    // 43: its only package lists a product that no longer exists.
    comboRow(1, 41, 1, 71);
    comboRow(2, 41, 2, 71);
    comboRow(3, 41, 3, 72);
    comboRow(4, 42, 1, 71);
    comboRow(5, 42, 3, 71);
    comboRow(6, 43, 999, 0);

    struct Case {
        const char* name;
        std::int64_t group;
        int stockBelowZero;
        bool outOfStock;
    };
    const Case cases[] = {
        {"one package all out", 41, 1, true},
        {"every package has a stocked product", 42, 1, false},
        {"gone product, limited", 43, 1, true},
        {"gone product, not limited", 43, 0, false},
        {"one package all out, not limited", 41, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStockBelowZero(c.stockBelowZero);
        VQPromotionComboGroup group;
        group.uid = c.group;
        EXPECT_EQ(Manager::isComboOutStockWithComboGroup(group), c.outOfStock);
    }
}

} // namespace
} // namespace gridtest
