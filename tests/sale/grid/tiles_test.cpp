// The three product tiles driven headless: the add-product tile, pass
// products, the picture notice, the out-of-stock overlay, the picture option,
// rebinding and thumbnails from the stand-in cloud.
#include "GridFixture.h"

#include "catalog/VQProductDao.h"
#include "passes/VQLocalPassProductPromotion.h"
#include "platform/foundation/NotificationCenter.h"
#include "promotion/VQPromotionComboGroup.h"
#include "sale/grid/ProductImageCache.h"
#include "sale/grid/screens/ProductPictureView.h"
#include "sale/grid/screens/VQNProductCellForLargePhoto.h"
#include "sale/grid/screens/VQNProductCellForNoPhoto.h"
#include "sale/grid/screens/VQNProductCellForSmallPhoto.h"
#include "sale/grid/screens/VQOutOfStockView.h"
#include "support/cloud/PictureRoutes.h"
#include "ui/base/VQNCollectionView.h"
#include "ui/base/VQNCollectionViewCellDelegate.h"
#include "ui/base/VQNCollectionViewFlowLayout.h"

#include <QLabel>
#include <QPushButton>

namespace gridtest {
namespace {

// Records what the tiles hand to the grid.
class TapRecorder : public VQNCollectionViewCellDelegate {
public:
    void actionForCollectionViewCell(VQNCollectionViewCell*, const std::shared_ptr<VQObject>& data) override
    {
        handed << data;
    }
    void actionForCollectionViewCell(VQNCollectionViewCell*, const QString& selector,
                                     const std::shared_ptr<VQObject>& data) override
    {
        selectors << selector;
        handed << data;
    }
    QList<std::shared_ptr<VQObject>> handed;
    QStringList selectors;
};

class TilesTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        window.resize(800, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        testsupport::processEvents();
        VQAppContext::setClientMode(0);
        ProductImageCache::shared().clearMemory();
        GridTest::TearDown();
    }

    template <class T>
    T* tile(int width, int height)
    {
        auto* made = new T(&window);
        made->awakeFromNib();
        made->setGeometry(0, 0, width, height);
        made->show();
        made->setDelegate(&taps);
        return made;
    }

    static void settled(ProductTile* tile)
    {
        ASSERT_TRUE(QTest::qWaitFor([tile] { return !tile->hasPendingRefresh(); }, 5000));
        testsupport::processEvents();
    }

    QWidget window;
    TapRecorder taps;
};

TEST_F(TilesTest, AddProductTileOnlyOnAnOrdinaryDevice)
{
    auto blank = std::make_shared<VQProduct>();
    auto* small = tile<VQNProductCellForSmallPhoto>(300, 80);
    small->refreshUI(blank, 4);
    EXPECT_EQ(small->selectedIndex, 4);
    EXPECT_TRUE(small->addProductView->isVisible());
    EXPECT_FALSE(small->bgView->isVisible());
    EXPECT_EQ(small->addProductTitleLabel->text(), QStringLiteral("新增商品"));
    EXPECT_FALSE(small->hasPendingRefresh()); // nothing asked for

    VQAppContext::setClientMode(2); // self-service
    blank->name = QStringLiteral("自助商品");
    small->refreshUI(blank, 4);
    EXPECT_TRUE(small->bgView->isVisible());
    EXPECT_FALSE(small->addProductView->isVisible());
    settled(small);
    EXPECT_EQ(small->nameLabel->text(), QStringLiteral("自助商品"));
}

TEST_F(TilesTest, PassProductsOnLargeAndSmallTiles)
{
    const auto product = addProduct(1, QStringLiteral("30"));
    auto pass = std::make_shared<VQLocalPassProductPromotion>();
    pass->uid = 77;
    pass->descriptionInfo = QStringLiteral("十次卡");
    pass->price = dec("99");
    pass->product = product;

    auto* large = tile<VQNProductCellForLargePhoto>(240, 238);
    large->refreshUI(pass, 0);
    settled(large);
    EXPECT_EQ(large->nameLabel->text(), QStringLiteral("商品1"));
    EXPECT_TRUE(large->sellPriceLabel->text().endsWith(QStringLiteral("30")));
    EXPECT_FALSE(large->soldOutView->isVisible());
    EXPECT_FALSE(large->addButton->isVisible());
    QTest::mouseClick(large->imgaeView.data(), Qt::LeftButton);
    ASSERT_EQ(taps.handed.size(), 1);
    EXPECT_EQ(taps.handed.first(), product);

    auto* small = tile<VQNProductCellForSmallPhoto>(300, 80);
    small->refreshUI(pass, 1);
    settled(small);
    EXPECT_EQ(small->nameLabel->text(), QStringLiteral("十次卡"));
    EXPECT_TRUE(small->sellPriceLabel->text().endsWith(QStringLiteral("99")));
    QTest::mouseClick(small->imgaeView.data(), Qt::LeftButton);
    ASSERT_EQ(taps.handed.size(), 2);
    EXPECT_EQ(taps.handed.last(), pass);

    auto* plain = tile<VQNProductCellForNoPhoto>(210, 80);
    plain->refreshUI(product, 2);
    settled(plain);
    QTest::mouseClick(plain->detailButton.data(), Qt::LeftButton);
    ASSERT_EQ(taps.handed.size(), 3);
    EXPECT_EQ(taps.handed.last(), product);
}

TEST_F(TilesTest, PictureNoticeRefreshesOnlyItsOwnProduct)
{
    const auto product = addProduct(1, QStringLiteral("5"));
    auto* small = tile<VQNProductCellForSmallPhoto>(300, 80);
    small->refreshUI(product, 0);
    settled(small);
    small->nameLabel->setText(QStringLiteral("stale"));

    auto& centre = platform::NotificationCenter::defaultCenter();
    const QString notice = QStringLiteral("VQDownloadImageForOneProductNotification");
    centre.post(notice, nullptr, {{QStringLiteral("productUid"), QVariant::fromValue<qint64>(2)}});
    centre.post(notice, nullptr, {});
    EXPECT_FALSE(small->hasPendingRefresh());
    settled(small);
    EXPECT_EQ(small->nameLabel->text(), QStringLiteral("stale"));

    centre.post(notice, nullptr, {{QStringLiteral("productUid"), QVariant::fromValue<qint64>(1)}});
    EXPECT_TRUE(small->hasPendingRefresh());
    settled(small);
    EXPECT_EQ(small->nameLabel->text(), QStringLiteral("商品1"));

    // A tile that is gone hears nothing.
    delete small;
    centre.post(notice, nullptr, {{QStringLiteral("productUid"), QVariant::fromValue<qint64>(1)}});
    testsupport::processEvents();
}

TEST_F(TilesTest, SoldOutOverlayCoversThePictureOfEachKind)
{
    setStockBelowZero(1);
    const auto empty = addProduct(1, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("0")}});
    const auto stocked = addProduct(2, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("3")}});

    auto* small = tile<VQNProductCellForSmallPhoto>(300, 80);
    auto* large = tile<VQNProductCellForLargePhoto>(240, 238);
    auto* plain = tile<VQNProductCellForNoPhoto>(210, 80);
    for (ProductTile* t : {static_cast<ProductTile*>(small), static_cast<ProductTile*>(large), static_cast<ProductTile*>(plain)}) {
        t->refreshUI(empty, 0);
        settled(t);
    }
    ASSERT_TRUE(small->outOfStockView);
    EXPECT_TRUE(small->outOfStockView->isVisible());
    EXPECT_EQ(small->outOfStockView->geometry(), QRect(0, 0, 80, 80));
    EXPECT_EQ(small->outOfStockView->outOfStockLabel->text(), QStringLiteral("售罄"));
    EXPECT_EQ(small->outOfStockView->outOfStockLabel->geometry(), QRect(20, 20, 40, 40));
    ASSERT_TRUE(large->outOfStockView);
    EXPECT_TRUE(large->outOfStockView->isVisible());
    EXPECT_EQ(large->outOfStockView->geometry(), QRect(0, 0, 240, 158));
    EXPECT_EQ(plain->outOfStockView, nullptr);

    small->refreshUI(stocked, 0);
    settled(small);
    EXPECT_FALSE(small->outOfStockView->isVisible());
    small->refreshUI(empty, 0);
    settled(small);
    small->grab().save(artifactPath(QStringLiteral("grid_tile_sold_out_small.png")));
    large->grab().save(artifactPath(QStringLiteral("grid_tile_sold_out_large.png")));
}

TEST_F(TilesTest, PictureOptionFitsOrFills)
{
    const auto product = addProduct(1, QStringLiteral("5"));
    auto* large = tile<VQNProductCellForLargePhoto>(240, 238);
    QPixmap wide(200, 100);
    wide.fill(Qt::red);

    setImageContentMode(1);
    large->refreshUI(product, 0);
    settled(large);
    large->imgaeView->setImage(wide);
    const QRectF area(QPointF(0, 0), QSizeF(large->imgaeView->size()));
    EXPECT_EQ(large->imgaeView->mode(), ProductPictureView::Mode::AspectFit);
    EXPECT_TRUE(area.contains(large->imgaeView->imageRect()));

    setImageContentMode(0);
    large->refreshUI(product, 0);
    settled(large);
    large->imgaeView->setImage(wide);
    EXPECT_EQ(large->imgaeView->mode(), ProductPictureView::Mode::AspectFill);
    EXPECT_TRUE(large->imgaeView->imageRect().contains(area));
}

TEST_F(TilesTest, ReboundTileKeepsTheNewEntrysTexts)
{
    addProduct(1, QStringLiteral("5"));
    addProduct(2, QStringLiteral("6"));
    auto* small = tile<VQNProductCellForSmallPhoto>(300, 80);
    for (int round = 0; round < 20; ++round) {
        small->refreshUI(VQProductDao::findByUid(1), 0);
        small->refreshUI(VQProductDao::findByUid(2), 0);
        settled(small);
        ASSERT_EQ(small->nameLabel->text(), QStringLiteral("商品2")) << round;
    }

    // A combo in a count mode is rebound without a new answer.
    auto combo = std::make_shared<VQPromotionComboGroup>();
    combo->uid = 41;
    combo->comboName = QStringLiteral("套餐");
    VQModeStatusHelper::setModeStatus(3);
    small->refreshUI(combo, 1);
    EXPECT_FALSE(small->hasPendingRefresh());
    EXPECT_EQ(small->product, combo);
    EXPECT_EQ(small->nameLabel->text(), QStringLiteral("商品2"));
}

TEST_F(TilesTest, ThumbnailsComeFromThePictureHostOnce)
{
    testsupport::StandinCloud cloud;
    qputenv("LEDRIX_IMAGE_URL", cloud.baseUrl().toUtf8() + "storeimage");
    VQAPIDispatcher::resetForTesting();
    testsupport::servePicture(cloud, QStringLiteral("img/p/123_200x200.jpg"), Qt::red);
    const auto product = addProduct(1, QStringLiteral("5"));
    coverPhoto(product->code, QStringLiteral("img/p/123.jpg"));
    const auto missing = addProduct(2, QStringLiteral("5"));
    coverPhoto(missing->code, QStringLiteral("img/p/404.jpg"));

    auto* first = tile<VQNProductCellForLargePhoto>(240, 238);
    auto* second = tile<VQNProductCellForSmallPhoto>(300, 80);
    first->refreshUI(product, 0);
    settled(first);
    second->refreshUI(product, 1);
    settled(second);
    for (ProductTile* t : {static_cast<ProductTile*>(first), static_cast<ProductTile*>(second)}) {
        const QImage shown = t->imgaeView->image().toImage();
        ASSERT_EQ(shown.size(), QSize(200, 200));
        EXPECT_EQ(shown.pixelColor(100, 100), QColor(Qt::red));
    }
    EXPECT_EQ(cloud.requestCount(QStringLiteral("storeimage/img/p/123_200x200.jpg")), 1);

    // A picture the host does not have leaves the default picture.
    second->refreshUI(missing, 1);
    settled(second);
    EXPECT_NE(second->imgaeView->image().toImage().pixelColor(100, 40), QColor(Qt::red));
    EXPECT_FALSE(second->imgaeView->image().isNull());
}

TEST_F(TilesTest, ScreenshotsOfAGridOfEachDisplayType)
{
    setStockBelowZero(1);
    QList<std::shared_ptr<VQObject>> entries;
    entries << std::make_shared<VQProduct>(); // the add-product tile
    for (int uid = 1; uid <= 7; ++uid)
        entries << addProduct(uid, QStringLiteral("%1.5").arg(uid),
                              {{QStringLiteral("stock"), uid == 3 ? QStringLiteral("0") : QStringLiteral("5")}});
    struct Kind {
        int type;
        QSize tileSize;
        const char* file;
    };
    const Kind kinds[] = {{0, QSize(210, 80), "grid_no_photo.png"},
                          {1, QSize(250, 80), "grid_small_photo.png"},
                          {2, QSize(180, 238), "grid_large_photo.png"}};
    for (const Kind& kind : kinds) {
        setDisplayType(kind.type);
        auto* grid = new VQNCollectionView(QRect(0, 0, 790, 560), &window);
        auto layout = std::make_shared<VQNCollectionViewFlowLayout>();
        layout->setItemSize(kind.tileSize);
        layout->setMinimumLineSpacing(8);
        layout->setMinimumInteritemSpacing(8);
        grid->setFlowLayout(layout);
        if (kind.type == 0)
            grid->setCellClass<VQNProductCellForNoPhoto>();
        else if (kind.type == 1)
            grid->setCellClass<VQNProductCellForSmallPhoto>();
        else
            grid->setCellClass<VQNProductCellForLargePhoto>();
        grid->setCellReuseIdentifier(QStringLiteral("tile"));
        grid->setModelList(entries);
        grid->setupCollectionView();
        grid->show();
        grid->reloadData();
        testsupport::processEvents();
        const auto tiles = grid->findChildren<ProductTile*>();
        ASSERT_FALSE(tiles.isEmpty());
        for (ProductTile* t : tiles)
            settled(t);
        EXPECT_TRUE(grid->grab().save(artifactPath(QString::fromLatin1(kind.file))));
        delete grid;
    }
}

} // namespace
} // namespace gridtest
