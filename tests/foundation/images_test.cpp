// Picture helpers: downloaded pictures brought to 640 points, exact-size
// redraws turned upright, colour images, bundle pictures and picture folders.
#include "foundation/images/ImageHelpers.h"
#include "foundation/images/VQFileManager.h"
#include "foundation/images/VQImageHelper.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace images_test {

using ImageHelpers::compressImageWith;
using ImageHelpers::threadSafeScaleToSize;

const QRgb Red = qRgb(255, 0, 0);
const QRgb White = qRgb(255, 255, 255);

// A picture whose top-left quadrant is red and the rest white, so that where
// the red ends up shows how the picture was turned.
QImage marked(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(White);
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixel(x, y, Red);
    return image;
}

enum Quadrant { TopLeft, TopRight, BottomLeft, BottomRight };

// The quadrant whose centre is red; -1 when none or several are.
int redQuadrant(const QImage& image)
{
    int found = -1;
    for (int q = TopLeft; q <= BottomRight; ++q) {
        const int x = (q == TopRight || q == BottomRight) ? image.width() * 3 / 4 : image.width() / 4;
        const int y = (q == BottomLeft || q == BottomRight) ? image.height() * 3 / 4 : image.height() / 4;
        if (qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 50) {
            if (found != -1)
                return -1;
            found = q;
        }
    }
    return found;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(Images, CompressBringsTheWidthTo640)
{
    QImage doubleScale = marked(1280, 960);
    doubleScale.setDevicePixelRatio(2); // 640 by 480 points
    const struct {
        const char* name;
        OrientedImage image;
        QSize expected;
    } cases[] = {
        {"reduced", OrientedImage(marked(1280, 960)), QSize(640, 480)},
        {"enlarged", OrientedImage(marked(320, 100)), QSize(640, 200)},
        {"points, not pixels", OrientedImage(doubleScale), QSize(640, 480)},
        {"fraction rounded up", OrientedImage(marked(1000, 333)), QSize(640, 214)},
        // Shown 1280 by 960 once turned a quarter clockwise.
        {"oriented", OrientedImage(marked(960, 1280), ImageOrientation::Right), QSize(640, 480)},
    };
    for (const auto& c : cases) {
        const QImage result = compressImageWith(c.image);
        EXPECT_EQ(result.size(), c.expected) << c.name;
        EXPECT_EQ(result.devicePixelRatio(), 1.0) << c.name;
    }
    EXPECT_EQ(redQuadrant(compressImageWith(cases[0].image)), TopLeft);
    EXPECT_EQ(redQuadrant(compressImageWith(cases[4].image)), TopRight);
    EXPECT_TRUE(compressImageWith(OrientedImage()).isNull());
}

TEST(Images, DownloadedPicturesAreCompressedFrom132096Bytes)
{
    // Decoders stop at the end of the picture, so padding sets the data length.
    const QByteArray png = encoded(marked(320, 100), "PNG");
    ASSERT_FALSE(png.isEmpty());
    const auto padded = [](QByteArray data, qsizetype length) {
        data.append(QByteArray(length - data.size(), '\0'));
        return data;
    };
    const OrientedImage below = ImageHelpers::imageFromDownloadedData(padded(png, 132095));
    const OrientedImage from = ImageHelpers::imageFromDownloadedData(padded(png, 132096));
    EXPECT_EQ(below.bitmap.size(), QSize(320, 100));
    EXPECT_EQ(from.bitmap.size(), QSize(640, 200));

    // A GIF is handed on as decoded, whatever its size.
    const QByteArray gif = QByteArray::fromHex(
        "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");
    const QByteArray bigGif = padded(gif, 400000);
    EXPECT_FALSE(ImageHelpers::shouldCompressDownloadedData(bigGif));
    EXPECT_EQ(ImageHelpers::imageFromDownloadedData(bigGif).bitmap.size(), QSize(1, 1));

    EXPECT_TRUE(ImageHelpers::imageFromDownloadedData(QByteArray(200000, 'x')).isNull());
}

// JPEG data whose EXIF block says: turn a quarter clockwise to show (6).
QByteArray jpegTurnedClockwise(const QImage& image)
{
    const QByteArray plain = encoded(image, "JPEG");
    const QByteArray tiff = QByteArray::fromHex("4d4d002a00000008" // big-endian TIFF, first IFD at 8
                                                "0001"             // one entry
                                                "011200030000000100060000" // Orientation, SHORT, 1, 6
                                                "00000000");       // no next IFD
    const QByteArray payload = QByteArray("Exif", 4) + QByteArray(2, '\0') + tiff;
    const int length = int(payload.size()) + 2;
    QByteArray app1 = QByteArray::fromHex("ffe1");
    app1.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
    return plain.left(2) + app1 + plain.mid(2);
}

TEST(Images, RecordedOrientationIsKeptThenApplied)
{
    const QByteArray jpeg = jpegTurnedClockwise(marked(80, 40));
    const OrientedImage image = OrientedImage::fromData(jpeg);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.orientation, ImageOrientation::Right);
    EXPECT_EQ(image.bitmap.size(), QSize(80, 40));
    EXPECT_EQ(image.size(), QSizeF(40, 80));
    EXPECT_EQ(redQuadrant(image.upright()), TopRight);

    // Compressed downloads come upright: 40 by 80 points shown, so 640 by 1280.
    QByteArray large = jpeg;
    large.append(QByteArray(140000, '\0'));
    const OrientedImage download = ImageHelpers::imageFromDownloadedData(large);
    EXPECT_EQ(download.orientation, ImageOrientation::Up);
    EXPECT_EQ(download.bitmap.size(), QSize(640, 1280));
    EXPECT_EQ(redQuadrant(download.bitmap), TopRight);
}

TEST(Images, ScaleToSizeTurnsUpright)
{
    // The size is that of the bitmap as decoded; quarter turns swap it.
    const struct {
        ImageOrientation orientation;
        QSize size;
        Quadrant red;
    } cases[] = {
        {ImageOrientation::Up, QSize(100, 50), TopLeft},
        {ImageOrientation::Down, QSize(100, 50), BottomRight},
        {ImageOrientation::Left, QSize(50, 100), BottomLeft},
        {ImageOrientation::Right, QSize(50, 100), TopRight},
        {ImageOrientation::UpMirrored, QSize(100, 50), TopRight},
        {ImageOrientation::DownMirrored, QSize(100, 50), BottomLeft},
        {ImageOrientation::LeftMirrored, QSize(50, 100), TopLeft},
        {ImageOrientation::RightMirrored, QSize(50, 100), BottomRight},
    };
    for (const auto& c : cases) {
        const QImage result = threadSafeScaleToSize(OrientedImage(marked(40, 16), c.orientation), QSizeF(100, 50));
        EXPECT_EQ(result.size(), c.size) << int(c.orientation);
        EXPECT_EQ(redQuadrant(result), c.red) << int(c.orientation);
        EXPECT_EQ(result.devicePixelRatio(), 1.0);
    }

    QImage doubleScale = marked(40, 16);
    doubleScale.setDevicePixelRatio(2);
    EXPECT_EQ(threadSafeScaleToSize(OrientedImage(doubleScale), QSizeF(99.9, 50)).size(), QSize(99, 50));
    EXPECT_TRUE(threadSafeScaleToSize(OrientedImage(marked(4, 4)), QSizeF(0.5, 10)).isNull());
    EXPECT_TRUE(threadSafeScaleToSize(OrientedImage(), QSizeF(10, 10)).isNull());
}

TEST(Images, ScaleToSizeKeepsAlphaOnlyWhenTheSourceHasIt)
{
    const QImage opaque = threadSafeScaleToSize(OrientedImage(marked(8, 8, QImage::Format_RGB888)), QSizeF(4, 4));
    EXPECT_FALSE(opaque.hasAlphaChannel());
    EXPECT_EQ(opaque.format(), QImage::Format_RGB32);

    QImage translucent(8, 8, QImage::Format_ARGB32);
    translucent.fill(qRgba(255, 0, 0, 128));
    const QImage scaled = threadSafeScaleToSize(OrientedImage(translucent), QSizeF(4, 4));
    EXPECT_EQ(scaled.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_NEAR(qAlpha(scaled.pixel(2, 2)), 128, 1);
    EXPECT_NEAR(qRed(scaled.pixel(2, 2)), 128, 1) << "stored premultiplied";
    EXPECT_NEAR(scaled.pixelColor(2, 2).red(), 255, 2);
}

TEST(Images, ColourImages)
{
    const QImage dot = ImageHelpers::imageWithColor(QColor(Qt::red));
    EXPECT_EQ(dot.size(), QSize(1, 1));
    EXPECT_EQ(dot.devicePixelRatio(), 1.0);
    EXPECT_EQ(dot.pixel(0, 0), Red);

    const QImage tile = ImageHelpers::imageWithColor(QColor(0, 153, 204), QSizeF(30, 12.5));
    EXPECT_EQ(tile.size(), QSize(30, 13));
    EXPECT_EQ(tile.pixel(29, 12), qRgb(0, 153, 204));
    EXPECT_TRUE(ImageHelpers::imageWithColor(QColor(Qt::red), QSizeF(0, 10)).isNull());

    // An opaque fill hides the shadow; a translucent one lets it show, stronger
    // below (offset down) than above.
    const QImage opaque = ImageHelpers::drawInSize(QSizeF(20, 10), QColor(Qt::white), true);
    EXPECT_EQ(opaque.size(), QSize(20, 10)); // the offscreen screen has scale 1
    EXPECT_EQ(opaque.pixel(0, 0), White);
    EXPECT_EQ(opaque.pixel(19, 9), White);
    const QImage plain = ImageHelpers::drawInSize(QSizeF(20, 10), QColor(255, 255, 255, 128), false);
    const QImage shaded = ImageHelpers::drawInSize(QSizeF(20, 10), QColor(255, 255, 255, 128), true);
    EXPECT_EQ(qAlpha(plain.pixel(10, 0)), qAlpha(plain.pixel(10, 9)));
    EXPECT_GT(qAlpha(shaded.pixel(10, 9)), qAlpha(shaded.pixel(10, 0)));
    EXPECT_GT(qAlpha(shaded.pixel(10, 0)), qAlpha(plain.pixel(10, 0)));
}

TEST(Images, BundlePicturesAreLoadedByExactName)
{
    const QImage tile = VQImageHelper::loadImage(u"btn_test_tile.png"_qs);
    ASSERT_FALSE(tile.isNull());
    EXPECT_EQ(tile.size(), QSize(3, 2));
    EXPECT_EQ(tile.pixel(2, 1), Red);
    EXPECT_TRUE(VQImageHelper::loadImage(u"btn_test_tile"_qs).isNull());
    EXPECT_TRUE(VQImageHelper::loadImage(u"missing.png"_qs).isNull());
    EXPECT_TRUE(VQImageHelper::loadImage(u"../images/btn_test_tile.png"_qs).isNull());
    EXPECT_TRUE(VQImageHelper::loadImage(QString()).isNull());
}

TEST(Images, PictureFoldersComeAndGo)
{
    VQFileManager::createImageDirectorysIfNotExists();
    for (const QString& path :
         {VQFileManager::originalImagesPath(), VQFileManager::imagesPath(), VQFileManager::coverImagesPath()})
        EXPECT_TRUE(QFileInfo(path).isDir()) << path.toStdString();

    // A second call leaves the folders and their pictures as they are.
    const QString cover = VQFileManager::coverImagesPath() + u"/p1.jpg"_qs;
    QFile file(cover);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg");
    file.close();
    VQFileManager::createImageDirectorysIfNotExists();
    EXPECT_TRUE(QFileInfo::exists(cover));

    VQFileManager::removeImageDirectorys();
    EXPECT_FALSE(QFileInfo::exists(VQFileManager::originalImagesPath()));
    EXPECT_FALSE(QFileInfo::exists(VQFileManager::imagesPath()));
    VQFileManager::removeImageDirectorys();
    EXPECT_FALSE(QFileInfo::exists(VQFileManager::imagesPath()));
}

} // namespace images_test
