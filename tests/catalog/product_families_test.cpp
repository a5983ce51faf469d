// The grid's tiles of a category: variant families folded into one tile, and
// the products each working mode leaves out.
#include "account/VQNTradeVersionControl.h"
#include "catalog/CatalogFixture.h"
#include "catalog/ProductFamilies.h"
#include "catalog/VQCaseProductDao.h"
#include "catalog/VQProduct.h"

#include <QStringList>

#include <memory>

namespace {

class ProductFamiliesTest : public CatalogTest {
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        ASSERT_TRUE(VQDatabase::inTransaction(
            [](DBConnection& db, bool&) { EXPECT_TRUE(VQCaseProductDao::createTableWithDB(db)); }));
        // Category 1: ABC- variants at 30, 10, 20 (one placed first), a variant
        // under its own longer prefix, two products of one style number, a
        // service and a case product.
        exec(QStringLiteral(
            "insert into `product`(`uid`,`name`,`enabled`,`type_uid`,`code`,`pre_barcode`,`selling_price`,"
            "`attribute5`,`noStock`) values"
            "('1','A12',1,1,'ABC-12','ABC-','30',NULL,0),('2','A13',1,1,'ABC-13','ABC-','10',NULL,0),"
            "('3','A27',1,1,'ABC-2-7','ABC-2-','5',NULL,0),('4','S1',1,1,'S1','','7','SPU9',0),"
            "('5','S2',1,1,'S2','','8','SPU9',0),('6','Svc',1,1,'V','','9','',1),('7','Box',1,1,'B','','12','',0),"
            "('8','A14',1,1,'ABC-14','ABC-','20',NULL,0)"));
        exec(QStringLiteral("insert into `product_option`(`productUid`,`productOrder`) values('8',-1),('7',0)"));
        exec(QStringLiteral("insert into `case_product`(`uid`,`case_product_uid`,`case_item_product_uid`) "
                            "values('1','7','4')"));
        VQNTradeVersionControl::setVersion(6); // beauty
    }

    void TearDown() override
    {
        VQNTradeVersionControl::reloadForTesting();
        CatalogTest::TearDown();
    }

    static QStringList names(const productfamilies::Products& products)
    {
        QStringList out;
        for (const auto& p : products) {
            out << p->name;
            if (p->minSellingPrice && p->maxSellingPrice && *p->minSellingPrice != *p->maxSellingPrice)
                out.last() += QStringLiteral(" %1-%2").arg(
                    p->minSellingPrice->stringValue(), p->maxSellingPrice->stringValue());
        }
        return out;
    }
};

TEST_F(ProductFamiliesTest, SaleModeFoldsFamiliesIntoTheirFirstTileWithThePriceRange)
{
    // The first variant read stands for its prefix, though a later one is
    // placed before it; then the tiles sort by position (none: last).
    EXPECT_EQ(names(productfamilies::gridProducts(1, 1)), (QStringList {"Box", "A12 10-30", "A27", "S1", "Svc"}));
}

TEST_F(ProductFamiliesTest, StockCountingShowsEveryVariantButNoServices)
{
    EXPECT_EQ(names(productfamilies::gridProducts(1, productfamilies::kStockCountMode)),
        (QStringList {"A14", "Box", "A12", "A13", "A27", "S1", "S2"}));
}

TEST_F(ProductFamiliesTest, SoldOutEstimateLeavesOutCaseProductsAndServices)
{
    EXPECT_EQ(names(productfamilies::gridProducts(1, productfamilies::kSoldOutEstimateMode)),
        (QStringList {"A12 10-30", "A27", "S1"}));
}

TEST(ProductFamiliesRuleTest, ServicesAreShownPerEditionAndMode)
{
    VQProduct service;
    service.noStock = 1;
    struct Case {
        std::int64_t edition;
        std::int32_t mode;
        bool shown;
    };
    for (const Case& c : {Case {3, 1, true}, Case {4, 4, false}, Case {10, 8, false}, Case {6, 2, true},
             Case {1, 3, false}, Case {5, 6, false}, Case {1, 4, true}, Case {0, 3, true}, Case {2, 6, true}})
        EXPECT_EQ(productfamilies::isShownInMode(service, c.edition, c.mode, {}), c.shown)
            << "edition " << c.edition << " mode " << c.mode;
}

} // namespace
