// What a product tile shows: names and price texts per entry kind and working
// mode, the stock line and badge of the count modes, and the thumbnail address.
#include "GridFixture.h"

#include "catalog/VQProductDao.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "passes/VQLocalPassProductPromotion.h"
#include "promotion/VQPromotionComboGroup.h"
#include "sale/VQNProductAssist.h"
#include "sale/grid/ProductCellLookups.h"
#include "sale/grid/VQNProductCellManager.h"

namespace gridtest {
namespace {

using Manager = VQNProductCellManager;

class TileContentTest : public GridTest {
protected:
    static Manager::Content contentOf(const std::shared_ptr<VQObject>& entry)
    {
        ProductCellLookups lookups;
        return Manager::productInfo(entry, lookups);
    }
    static QString sign() { return VQCurrentLocaleControl::getMoneySign(); }
    void allowStockFigures() { right(cartpaneltest::kCashier, cashierauth::kShowStockFigures, 1); }

    // Product 30 with 24 in stock in its base unit 1; unit 2 holds 12 of it,
    // unit 3 has an exchange of 0.
    void productWithUnits()
    {
        addProduct(30, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("24")}});
        for (int unit : {1, 2, 3})
            ASSERT_TRUE(insertRow(QStringLiteral("product_unit"), {{QStringLiteral("uid"), QString::number(unit)},
                                                                   {QStringLiteral("name"), QStringLiteral("u%1").arg(unit)}}));
        const char* quantities[] = {"1", "12", "0"};
        for (int unit : {1, 2, 3})
            ASSERT_TRUE(insertRow(QStringLiteral("product_unit_exchange"),
                                  {{QStringLiteral("productUid"), QStringLiteral("30")},
                                   {QStringLiteral("productUnitUid"), QString::number(unit)},
                                   {QStringLiteral("exchangeQuantity"), QString::fromLatin1(quantities[unit - 1])},
                                   {QStringLiteral("isBase"), unit == 1 ? 1 : 0}}));
    }
};

TEST_F(TileContentTest, PriceTextsOfTheSaleMode)
{
    const QString spu = QStringLiteral("attribute5");
    const auto single = addProduct(1, QStringLiteral("12.50"));
    addProduct(2, QStringLiteral("8"), {{spu, QStringLiteral("S")}});
    const auto middle = addProduct(3, QStringLiteral("12"), {{spu, QStringLiteral("S")}});
    addProduct(4, QStringLiteral("10"), {{spu, QStringLiteral("S")}});
    const auto twin = addProduct(5, QStringLiteral("10"), {{spu, QStringLiteral("T")}});
    addProduct(6, QStringLiteral("10"), {{spu, QStringLiteral("T")}});
    const auto prefixed = addProduct(7, QStringLiteral("3.5"), {{QStringLiteral("code"), QStringLiteral("X-1")},
                                                                 {QStringLiteral("pre_barcode"), QStringLiteral("X-")}});
    addProduct(8, QStringLiteral("2"), {{QStringLiteral("code"), QStringLiteral("X-2")},
                                        {QStringLiteral("pre_barcode"), QStringLiteral("X-")}});
    auto combo = std::make_shared<VQPromotionComboGroup>();
    combo->uid = 41;
    combo->comboName = QStringLiteral("双人餐");
    combo->comboPrice = dec("12.345");
    auto pass = std::make_shared<VQLocalPassProductPromotion>();
    pass->uid = 77;
    pass->descriptionInfo = QStringLiteral("十次卡");
    pass->price = dec("99.999");
    pass->product = single;

    const QString s = sign();
    struct Case {
        const char* name;
        std::shared_ptr<VQObject> entry;
        QString nameText;
        QString price;
    };
    const Case cases[] = {
        {"single price, zeros removed", single, QStringLiteral("商品1"), s + QStringLiteral("12.5")},
        {"SPU 8, 12, 10", middle, QStringLiteral("商品3"), s + QStringLiteral("8~") + s + QStringLiteral("12")},
        {"SPU of two at 10 is still a range", twin, QStringLiteral("商品5"), s + QStringLiteral("10~") + s + QStringLiteral("10")},
        {"prefix siblings", prefixed, QStringLiteral("商品7"), s + QStringLiteral("2~") + s + QStringLiteral("3.5")},
        {"combo cut to two decimals", combo, QStringLiteral("双人餐"), s + QStringLiteral("12.34")},
        {"pass product", pass, QStringLiteral("十次卡"), s + QStringLiteral("99.99")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto content = contentOf(c.entry);
        EXPECT_EQ(content.name, c.nameText);
        EXPECT_EQ(content.price, c.price);
        EXPECT_TRUE(content.hideStockImage);
        EXPECT_TRUE(content.hideOutOfStock);
    }
}

TEST_F(TileContentTest, OverlayOnlyInTheSaleMode)
{
    setStockBelowZero(1);
    const auto empty = addProduct(1, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("0")}});
    EXPECT_FALSE(contentOf(empty).hideOutOfStock);
    VQModeStatusHelper::setModeStatus(7);
    EXPECT_TRUE(contentOf(empty).hideOutOfStock);
}

TEST_F(TileContentTest, StockLinesOfTheCountModesAndGoodsOrdering)
{
    const auto product = addProduct(1, QStringLiteral("6"), {{QStringLiteral("stock"), QStringLiteral("24.500")},
                                                             {QStringLiteral("mark_status"), QStringLiteral("微辣")}});
    const QString plainName = VQNProductAssist::getProductNameWithProduct(*product);
    const QString extended = plainName + VQNProductAssist::getExtendInfoWithProduct(*product);
    ASSERT_NE(extended, plainName);

    VQModeStatusHelper::setModeStatus(3);
    auto content = contentOf(product);
    EXPECT_EQ(content.name, extended);
    EXPECT_EQ(content.price, QStringLiteral("库存:***"));

    VQModeStatusHelper::setModeStatus(7);
    product->minSellingPrice = dec("5");
    product->maxSellingPrice = dec("9");
    const QString s = sign();
    EXPECT_EQ(contentOf(product).price, QStringLiteral("库存:***\n") + s + QStringLiteral("5~") + s + QStringLiteral("9"));
    EXPECT_EQ(contentOf(product).name, plainName);
    product->maxSellingPrice = dec("5.0");
    EXPECT_EQ(contentOf(product).price, QStringLiteral("库存:***\n") + s + QStringLiteral("6"));

    allowStockFigures();
    EXPECT_EQ(contentOf(product).price, QStringLiteral("库存:24.5\n") + s + QStringLiteral("6"));
    VQModeStatusHelper::setModeStatus(6);
    EXPECT_EQ(contentOf(product).price, QStringLiteral("库存:24.5"));
}

TEST_F(TileContentTest, CountBadgesCompareWithTheBookStockInTheCountedUnit)
{
    productWithUnits();
    const auto product = VQProductDao::findByUid(30);
    addProduct(31, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("5.0")}});
    const auto estimated = VQProductDao::findByUid(31);
    const QString normal = QString::fromLatin1(Manager::kNormalStockImage);
    const QString exceptional = QString::fromLatin1(Manager::kExceptionalStockImage);

    struct Case {
        const char* name;
        int mode;
        const char* counted;
        std::int64_t unit;
        bool hidden;
        QString image;
    };
    const Case withRight[] = {
        {"2 of 12 against 24", 3, "2", 2, false, normal},
        {"3 of 12 against 24", 3, "3", 2, false, exceptional},
        {"exchange 0: unconverted 24", 3, "24", 3, false, normal},
        {"exchange 0: unconverted, 2 differs", 3, "2", 3, false, exceptional},
        {"base unit 24", 3, "24", 1, false, normal},
    };
    allowStockFigures();
    for (const Case& c : withRight) {
        SCOPED_TRACE(c.name);
        VQModeStatusHelper::setModeStatus(c.mode);
        VQNCountControl::addToModifyStocksWithProductUid(30, dec(c.counted), c.unit);
        const auto badge = Manager::stockImage(*product, c.mode);
        EXPECT_EQ(badge.first, c.hidden);
        EXPECT_EQ(badge.second, c.image);
        const auto content = contentOf(product);
        EXPECT_EQ(content.hideStockImage, c.hidden);
        EXPECT_EQ(content.stockImage, c.image);
    }
    // Another product without a count: no badge.
    EXPECT_EQ(Manager::stockImage(*estimated, 3), std::make_pair(true, QString()));

    VQModeStatusHelper::setModeStatus(6);
    VQNAuditControl::addAuditModifyStockWithProductUid(QStringLiteral("31"), dec("5"), QStringLiteral("1"));
    EXPECT_EQ(Manager::stockImage(*estimated, 6), std::make_pair(false, normal));
    VQNAuditControl::addAuditModifyStockWithProductUid(QStringLiteral("31"), dec("4"), QStringLiteral("1"));
    EXPECT_EQ(contentOf(estimated).stockImage, exceptional);
    EXPECT_FALSE(contentOf(estimated).hideStockImage);
    EXPECT_EQ(Manager::stockImage(*product, 6), std::make_pair(true, QString())); // counted, not estimated
}

TEST_F(TileContentTest, NoBadgeWithoutTheRightToSeeStockFigures)
{
    productWithUnits();
    const auto product = VQProductDao::findByUid(30);
    VQModeStatusHelper::setModeStatus(3);
    VQNCountControl::addToModifyStocksWithProductUid(30, dec("3"), 2);
    const auto content = contentOf(product);
    EXPECT_TRUE(content.hideStockImage);
    EXPECT_TRUE(content.stockImage.isNull());
    EXPECT_EQ(content.price, QStringLiteral("库存:***"));

    bool hidden = false;
    bool answered = false;
    Manager::getStockImageWithProduct(product, [&](bool hide, const QString&) {
        EXPECT_TRUE(platform::DispatchQueue::isMainThread());
        hidden = hide;
        answered = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000));
    EXPECT_TRUE(hidden);
}

TEST_F(TileContentTest, AsyncContentArrivesOnceOnTheMainThread)
{
    const auto product = addProduct(1, QStringLiteral("7"));
    int calls = 0;
    QString price;
    Manager::getProductInfoWithProduct(product, [&](const QString&, const QString& text, bool, const QString&, bool,
                                                    const QString&) {
        EXPECT_TRUE(platform::DispatchQueue::isMainThread());
        ++calls;
        price = text;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 5000));
    testsupport::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(price, sign() + QStringLiteral("7"));
}

TEST_F(TileContentTest, OutOfStockPicturePerDisplayType)
{
    const std::pair<int, QString> cases[] = {
        {0, QStringLiteral("n_product_outof_stock_null")},
        {1, QStringLiteral("n_product_outof_stock_small")},
        {2, QStringLiteral("n_product_outof_stock_large")},
        {3, QString()},
    };
    for (const auto& [type, image] : cases) {
        setDisplayType(type);
        EXPECT_EQ(Manager::getDiffirentOutofStockImage(), image) << type;
    }
}

TEST_F(TileContentTest, ThumbnailAddresses)
{
    const QString https = QStringLiteral("https://img.example.com/storeimage/");
    struct Case {
        const char* name;
        QString base;
        QString path;
        const char* url; // nullptr: refused
    };
    const Case cases[] = {
        {"cover path", https, QStringLiteral("img/p/123.jpg"), "https://img.example.com/storeimage/img/p/123_200x200.jpg"},
        {"no extension", https, QStringLiteral("img/p/123"), "https://img.example.com/storeimage/img/p/123_200x200."},
        {"dot in a folder only", https, QStringLiteral("img/p.v2/123"), "https://img.example.com/storeimage/img/p.v2/123_200x200."},
        {"percent-encoded", https, QStringLiteral("img/p/a b#?.jpg"), "https://img.example.com/storeimage/img/p/a%20b%23%3F_200x200.jpg"},
        {"loopback over http", QStringLiteral("http://127.0.0.1:8080/storeimage/"), QStringLiteral("p.png"),
         "http://127.0.0.1:8080/storeimage/p_200x200.png"},
        {"parent folder", https, QStringLiteral("img/../../secret.jpg"), nullptr},
        {"a scheme", https, QStringLiteral("https://evil.example/x.jpg"), nullptr},
        {"another scheme", https, QStringLiteral("javascript:alert(1).jpg"), nullptr},
        {"network path", https, QStringLiteral("//evil.example/x.jpg"), nullptr},
        {"plain http off loopback", QStringLiteral("http://img.example.com/storeimage/"), QStringLiteral("p.png"), nullptr},
        {"no base", QString(), QStringLiteral("p.png"), nullptr},
        {"no path", https, QString(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString url = Manager::thumbnailUrl(c.base, c.path);
        if (c.url)
            EXPECT_EQ(url, QString::fromLatin1(c.url));
        else
            EXPECT_TRUE(url.isNull()) << qPrintable(url);
    }
}

TEST_F(TileContentTest, PictureAddressOfEachEntryOrTheDefaultPair)
{
    qputenv("LEDRIX_IMAGE_URL", "https://img.example.com/storeimage");
    VQAPIDispatcher::resetForTesting();
    VQNTradeVersionControl::setVersion(1);
    setDisplayType(1);
    const auto covered = addProduct(1, QStringLiteral("5"));
    coverPhoto(covered->code, QStringLiteral("img/p/9.jpg"), false);
    coverPhoto(covered->code, QStringLiteral("img/p/123.jpg"));
    const auto bare = addProduct(2, QStringLiteral("5"));
    const auto climbing = addProduct(3, QStringLiteral("5"));
    coverPhoto(climbing->code, QStringLiteral("../img/p/1.jpg"));
    auto combo = std::make_shared<VQPromotionComboGroup>();
    combo->uid = 41;
    combo->defaultImagePath = QStringLiteral("img/c/41.png");
    auto plainCombo = std::make_shared<VQPromotionComboGroup>();
    plainCombo->uid = 42;
    auto pass = std::make_shared<VQLocalPassProductPromotion>();
    pass->uid = 77;
    pass->product = covered;
    auto emptyPass = std::make_shared<VQLocalPassProductPromotion>();
    emptyPass->uid = 78;

    const QString single = QStringLiteral("n_default_repast_product_small_photo_single");
    const QString comboDefault = QStringLiteral("n_default_repast_product_small_photo_combo");
    const QString thumb = QStringLiteral("https://img.example.com/storeimage/img/p/123_200x200.jpg");
    struct Case {
        const char* name;
        std::shared_ptr<VQObject> entry;
        QString url;
        QString fallback;
    };
    const Case cases[] = {
        {"cover photo", covered, thumb, single},
        {"no cover", bare, single, single},
        {"parent folder refused", climbing, single, single},
        {"combo picture", combo, QStringLiteral("https://img.example.com/storeimage/img/c/41_200x200.png"), comboDefault},
        {"combo without picture", plainCombo, comboDefault, comboDefault},
        {"pass product: its product's picture", pass, thumb, single},
        {"pass product without product", emptyPass, single, single},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProductCellLookups lookups;
        EXPECT_EQ(Manager::productImageUrl(c.entry, lookups), std::make_pair(c.url, c.fallback));
    }

    // A picture base address that is refused (plain http off loopback).
    qputenv("LEDRIX_IMAGE_URL", "http://img.example.com/storeimage");
    VQAPIDispatcher::resetForTesting();
    ProductCellLookups lookups;
    EXPECT_EQ(Manager::productImageUrl(covered, lookups), std::make_pair(single, single));
}

} // namespace
} // namespace gridtest
