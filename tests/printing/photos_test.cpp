#include "PrintingFixture.h"

#include "api/VQAPIDispatcher.h"
#include "catalog/VQPhotoDao.h"
#include "support/EventLoop.h"
#include "support/LogGuard.h"
#include "support/cloud/StandinCloud.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <atomic>
#include <mutex>
#include <optional>

namespace photos_test {

using testsupport::StandinCloud;

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class ProductPhotoTest : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        VQAPIDispatcher::resetForTesting();
        base = cloud.baseUrl() + QStringLiteral("storeimage/");
        qputenv("LEDRIX_IMAGE_URL", base.toUtf8());
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQPhotoDao::createTableWithDB(db)); });
        cloud.route(QStringLiteral("storeimage/p/a_200x200.jpg"),
                    [](const StandinCloud::Request&) { return StandinCloud::Answer{200, png(1500, 3000), "image/png", 0, {}}; });
    }
    void TearDown() override
    {
        qunsetenv("LEDRIX_IMAGE_URL");
        VQAPIDispatcher::resetForTesting();
        PrintingTest::TearDown();
    }

    static void addPhoto(int uid, const QString& path, bool cover, std::int64_t productUid = 9)
    {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `photo` (`uid`,`path`,`product_uid`,`isCover`,`barcode`)"
                                                        " values (?,?,?,?,?)"),
                                         QString::number(uid), path, QString::number(productUid), cover ? 1 : 0,
                                         QStringLiteral("690")));
        });
    }

    static QImage cover(const QString& barcode)
    {
        std::optional<QImage> answer;
        std::mutex mutex;
        VQNPhotoManager::firstOriginalImageForBarcode(barcode, [&](const QImage& image) {
            std::lock_guard lock(mutex);
            answer = image;
        });
        EXPECT_TRUE(testsupport::waitUntil([&] {
            std::lock_guard lock(mutex);
            return answer.has_value();
        }, 20000));
        std::lock_guard lock(mutex);
        return answer.value_or(QImage());
    }

    StandinCloud cloud;
    QString base;
};

TEST(ProductPhotoSizes, LargePicturesAreFittedWithin1000)
{
    const struct {
        QSize in, out;
    } cases[] = {{{2000, 500}, {1000, 250}}, {{500, 2000}, {250, 1000}}, {{1500, 3000}, {500, 1000}}, {{999, 999}, {999, 999}}};
    for (const auto& c : cases) {
        QImage image(c.in, QImage::Format_RGB32);
        image.fill(Qt::white);
        EXPECT_EQ(VQNPhotoManager::fittedForDisplay(image).size(), c.out) << c.in.width() << "x" << c.in.height();
    }
    EXPECT_EQ(VQNPhotoManager::thumbnailPath(QStringLiteral("p/a.jpg")), QStringLiteral("p/a_200x200.jpg"));
    EXPECT_EQ(VQNPhotoManager::thumbnailPath(QStringLiteral("p.x/a")), QStringLiteral("p.x/a_200x200."));
}

TEST_F(ProductPhotoTest, PhotoAddressesKeepTheirOrderWithTheDefaultForAnEmptyPath)
{
    addPhoto(1, QStringLiteral("p1.jpg"), false);
    addPhoto(2, QString(QLatin1String("")), false);
    addPhoto(3, QStringLiteral("p3.jpg"), true);
    const QString fallback = VQNPhotoManager::defaultProductImageName();
    ASSERT_FALSE(fallback.isEmpty());
    for (const auto& [barcode, expected] :
         {std::pair{QStringLiteral("690"), QStringList{base + QStringLiteral("p1.jpg"), fallback, base + QStringLiteral("p3.jpg")}},
          std::pair{QStringLiteral("000"), QStringList{fallback}}}) {
        std::optional<QStringList> paths;
        VQNPhotoManager::getProductImagePathForBarcode(barcode, [&](const QStringList& list) { paths = list; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return paths.has_value(); }));
        EXPECT_EQ(*paths, expected);
    }
}

TEST_F(ProductPhotoTest, TheCoverIsFetchedAsItsThumbnailKeptAndClearedByProduct)
{
    addPhoto(1, QStringLiteral("p/other.jpg"), false);
    addPhoto(2, QStringLiteral("p/a.jpg"), true);
    EXPECT_EQ(cover(QStringLiteral("690")).size(), QSize(500, 1000));
    EXPECT_EQ(cloud.requestCount(QStringLiteral("storeimage/p/a_200x200.jpg")), 1);
    EXPECT_EQ(cover(QStringLiteral("690")).size(), QSize(500, 1000));
    EXPECT_EQ(cloud.requestCount(QStringLiteral("storeimage/p/a_200x200.jpg")), 1);

    VQNPhotoManager::clearCacheWithProductUid(0);
    cover(QStringLiteral("690"));
    EXPECT_EQ(cloud.requestCount(QStringLiteral("storeimage/p/a_200x200.jpg")), 1);
    VQNPhotoManager::clearCacheWithProductUid(9);
    cover(QStringLiteral("690"));
    EXPECT_EQ(cloud.requestCount(QStringLiteral("storeimage/p/a_200x200.jpg")), 2);
}

TEST_F(ProductPhotoTest, NoCoverOrAFailedDownloadGivesTheDefaultImage)
{
    testsupport::ExpectedLog notFetched(QStringLiteral("ledrix.printing"), QStringLiteral("could not be fetched"), true);
    addPhoto(1, QStringLiteral("p/none.jpg"), false);
    const QImage fallback = VQNPhotoManager::defaultProductImage();
    EXPECT_EQ(cover(QStringLiteral("690")), fallback);
    EXPECT_EQ(cloud.requestCount(), 0);
    addPhoto(2, QStringLiteral("p/missing.jpg"), true, 10);
    EXPECT_EQ(cover(QStringLiteral("690")), fallback);
    EXPECT_EQ(cloud.requestCount(QStringLiteral("storeimage/p/missing_200x200.jpg")), 1);
}

} // namespace photos_test
