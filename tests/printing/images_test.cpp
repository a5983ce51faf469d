#include "PrintingFixture.h"

#include "api/VQAPIDispatcher.h"
#include "core/options/StoreOptionQRImage.h"
#include "core/options/VQUserOption.h"
#include "core/options/VQUserOptionExt.h"
#include "platform/foundation/MemoryWarning.h"
#include "platform/foundation/NotificationCenter.h"
#include "printing/VQElectronicInvoiceManager.h"
#include "printing/VQStoreLogo.h"
#include "printing/VQImageDataTransverter.h"
#include "printing/VQNStringAssist.h"
#include "support/LogGuard.h"
#include "support/cloud/StandinCloud.h"
#include "support/printer/PrinterListener.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <atomic>
#include <chrono>
#include <future>

namespace images_test {

using testsupport::hex;
using testsupport::StandinCloud;

QImage filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(RasterConversion, DotsBandsAndFrame)
{
    const QByteArray framed = VQImageDataTransverter::imageToThermalData(filled(384, 384, Qt::black), 1, 0);
    EXPECT_EQ(framed.size(), 18626);
    EXPECT_EQ(hex(framed.left(17)), hex(hexBytes("1B 33 00 1B 2A 00 00 00 0D 0A 1B 61 01 1D 4C 00 00")));
    EXPECT_EQ(hex(framed.mid(17, 8)), hex(hexBytes("1B 33 00 1B 2A 21 80 01")));
    EXPECT_EQ(hex(framed.right(17)), hex(hexBytes("0D 0A 1B 32 1B 61 00 1D 4C 00 00 1B 21 00 1B 21 00")));

    // 384 x 100 unscaled: rows 96 to 99 are not printed.
    EXPECT_EQ(VQImageDataTransverter::imageDataFromLocal(filled(384, 100, Qt::white)).size(), 4 * (10 + 3 * 384));
    EXPECT_EQ(hex(VQImageDataTransverter::imageDataFromLocal(filled(300, 24, Qt::white)).mid(6, 2)), "2C 01");
    EXPECT_TRUE(VQImageDataTransverter::imageDataFromLocal(filled(50, 20, Qt::black)).isEmpty());
    EXPECT_TRUE(VQImageDataTransverter::imageToThermalData(filled(50, 20, Qt::black), 1, 0).isEmpty());
    EXPECT_TRUE(VQImageDataTransverter::imageToThermalData(QImage(), {384, 384}, true, 1, 0).isEmpty());
    const QByteArray aligned = VQImageDataTransverter::imageToThermalData(filled(8, 24, Qt::white), 2, 30);
    EXPECT_EQ(hex(aligned.mid(10, 7)), hex(hexBytes("1B 61 02 1D 4C 1E 00")));

    // Scaling: both sides needed; 200 x 100 of a 400 x 400 picture gives 4 bands 200 wide.
    EXPECT_EQ(VQImageDataTransverter::scaleToTemplateSize({0, 200}, true, filled(40, 30, Qt::white)).size(), QSize(40, 30));
    const QByteArray scaled = VQImageDataTransverter::imageToThermalData(filled(400, 400, Qt::white), {200, 100}, true, 1, 0);
    EXPECT_EQ(scaled.size(), 34 + 4 * (10 + 3 * 200));

    const struct {
        QColor colour;
        bool dot;
    } pixels[] = {{QColor(255, 255, 255), false}, {QColor(0, 0, 0), true},     {QColor(255, 0, 0), true},
                  {QColor(0, 255, 0), false},     {QColor(0, 0, 255), true},    {QColor(127, 127, 127), false},
                  {QColor(126, 126, 126), true}};
    for (const auto& p : pixels) {
        const QByteArray band = VQImageDataTransverter::imageDataFromLocal(filled(1, 24, p.colour));
        ASSERT_EQ(band.size(), 13);
        EXPECT_EQ(hex(band.mid(8, 3)), p.dot ? "FF FF FF" : "00 00 00") << p.colour.name().toStdString();
    }
}

TEST(PrinterImageTags, SizeAlignmentAndTagRuns)
{
    const QString P = QStringLiteral("#IMG{图片1}");
    const QString run1 = VQNStringAssist::loadImageSizeLocation(
        QStringLiteral("head ") + P + QStringLiteral("-#大小<300*200>-#对齐<居左> tail"), P, QStringLiteral("-#大小<"),
        QStringLiteral("-#对齐<"), QStringLiteral("-#align<"));
    EXPECT_EQ(run1, P + QStringLiteral("-#大小<300*200>-#对齐<居左>"));
    EXPECT_EQ(VQNPhotoManager::loadImageSize(run1), QSizeF(300, 200));
    EXPECT_EQ(VQNPhotoManager::loadImageAlign(run1), 0);
    const QString run2 = VQNStringAssist::loadImageSizeLocation(P + QStringLiteral("-#align<right>-#大小<200*100>x"), P,
                                                                QStringLiteral("-#大小<"), QStringLiteral("-#对齐<"),
                                                                QStringLiteral("-#align<"));
    EXPECT_EQ(run2, P + QStringLiteral("-#align<right>-#大小<200*100>"));
    EXPECT_EQ(VQNStringAssist::loadImageSizeLocation(P + QStringLiteral("-#大小<300*200"), P, QStringLiteral("-#大小<"),
                                                     QStringLiteral("-#对齐<"), QStringLiteral("-#align<")),
              P);

    const struct {
        const char* segment;
        QSizeF size;
        int align;
    } cases[] = {
        {"#IMG{图片2}", {384, 384}, 1},
        {"-#大小<300*200", {384, 384}, 1},
        {"-#大小<abc*200>", {0, 200}, 1},
        {"-#大小<300>", {384, 384}, 1},
        {"-#大小<9000*90000>", {576, 4000}, 1},
        {"-#对齐<居右>-#align<left>", {384, 384}, 2},
        {"-#align<Left>", {384, 384}, 1},
        {"-#align<left>", {384, 384}, 0},
    };
    for (const auto& c : cases) {
        const QString segment = QString::fromUtf8(c.segment);
        EXPECT_EQ(VQNPhotoManager::loadImageSize(segment), c.size) << c.segment;
        EXPECT_EQ(VQNPhotoManager::loadImageAlign(segment), c.align) << c.segment;
    }
    EXPECT_EQ(VQNStringAssist::getReserveString(QStringLiteral("ab-1-2")), QStringLiteral("2-1-ba"));
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class PrinterImageTest : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        VQAPIDispatcher::resetForTesting();
        qputenv("LEDRIX_IMAGE_URL", cloud.baseUrl().toUtf8() + "storeimage");
        cloud.route(QStringLiteral("storeimage/p1.png"), [this](const StandinCloud::Request&) {
            if (missing)
                return StandinCloud::Answer{404, "gone", "text/plain", 0, {}};
            return StandinCloud::Answer{200, png(filled(384, 384, Qt::black)), "image/png", 0, {}};
        });
        setOption(QStringLiteral("vq_epson_ips"), printer->address());
    }
    void TearDown() override
    {
        qunsetenv("LEDRIX_IMAGE_URL");
        VQAPIDispatcher::resetForTesting();
        PrintingTest::TearDown();
    }

    static void addRecord(const QString& name, const QString& path)
    {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(
                QStringLiteral("insert into `printer_image` (`uid`,`imageName`,`imagePath`,`datetime`) values (?,?,?,?)"),
                QStringLiteral("7"), name, path, QStringLiteral("2026-12-17 03:00:00")));
        });
    }

    // Fills slots 1 and 2 and waits for the completion.
    static std::pair<QImage, QImage> fetchPair()
    {
        std::promise<std::pair<QImage, QImage>> done;
        VQNPhotoManager::sharedInstance().getPrinterImagesCompletionBlock(
            [&](const QImage& a, const QImage& b) { done.set_value({a, b}); });
        auto future = done.get_future();
        EXPECT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        return future.get();
    }

    StandinCloud cloud;
    std::atomic<bool> missing{false};
};

TEST_F(PrinterImageTest, APrinterImageIsFetchedAndRenderedOnceUntilCleared)
{
    addRecord(QStringLiteral("图片1"), QStringLiteral("p1.png"));
    setOption(QStringLiteral("Option_ticket_left_margin_length"), QStringLiteral("0"));
    const auto [first, second] = fetchPair();
    EXPECT_EQ(first.size(), QSize(384, 384));
    EXPECT_TRUE(second.isNull()); // no record "图片2"
    const QString job = printmarkup::kSeparator + QStringLiteral("#IMG{图片1}") + printmarkup::kSeparator;
    VQPrintManager::printWithReceiptStrings({job});
    const QByteArray bytes = printed();
    ASSERT_EQ(bytes.size(), 2 + 18626 + 14);
    EXPECT_EQ(hex(bytes.mid(2 + 17, 8)), hex(hexBytes("1B 33 00 1B 2A 21 80 01")));
    EXPECT_EQ(cloud.requestCount(QStringLiteral("storeimage/p1.png")), 1);

    // The next document neither downloads nor converts.
    VQNPhotoManager::sharedInstance().setPrintImageData("cached", {6, 384, 384, 1, 0});
    fetchPair();
    EXPECT_EQ(cloud.requestCount(QStringLiteral("storeimage/p1.png")), 1);
    ASSERT_TRUE(VQNPhotoManager::sharedInstance().hasPrintImageDataOfType(0));

    // Clearing type 0 keeps the others, and the picture is fetched again.
    VQNPhotoManager::sharedInstance().clearPrintImageDataCacheByByPrintImageType(0);
    EXPECT_FALSE(VQNPhotoManager::sharedInstance().hasPrintImageDataOfType(0));
    EXPECT_TRUE(VQNPhotoManager::sharedInstance().hasPrintImageDataOfType(6));
    fetchPair();
    EXPECT_EQ(cloud.requestCount(QStringLiteral("storeimage/p1.png")), 2);
}

TEST_F(PrinterImageTest, AMissingPictureIsLookedForAgainNextTime)
{
    testsupport::ExpectedLog notFetched(QStringLiteral("ledrix.printing"), QStringLiteral("could not be fetched"), true);
    addRecord(QStringLiteral("图片1"), QStringLiteral("p1.png"));
    missing = true;
    EXPECT_TRUE(fetchPair().first.isNull());
    const QString job = printmarkup::kSeparator + QStringLiteral("#IMG{图片1}") + printmarkup::kSeparator;
    VQPrintManager::printWithReceiptStrings({job});
    EXPECT_EQ(hex(printed()), hex(hexBytes("1B 40") + feedAndCut()));
    EXPECT_FALSE(VQNPhotoManager::sharedInstance().hasPrintImageDataOfType(0));
    missing = false;
    EXPECT_FALSE(fetchPair().first.isNull());
    EXPECT_EQ(cloud.requestCount(QStringLiteral("storeimage/p1.png")), 2);
}

TEST_F(PrinterImageTest, MarkersPrintTheirOwnPictures)
{
    setOption(QStringLiteral("Option_ticket_left_margin_length"), QStringLiteral("3"));
    const auto framed = [](const QImage& image, QSizeF size, int align, int margin) {
        return VQImageDataTransverter::imageToThermalData(image, size, true, align, margin);
    };
    // The QR marker takes the picture of the printing document's own template.
    storeoptionqrimage::refreshStoredImage(QStringLiteral("https://receipt.example/q"), VQUserOption::PrinterTemplateQRImageKey);
    storeoptionqrimage::refreshStoredImage(QStringLiteral("https://chit.example/other"),
                                           VQUserOptionExt::PrinterTemplateQRImageExtKey);
    const QString qr = QStringLiteral("VQ@QRBB@VQhttps://receipt.example/q");
    const QByteArray receipt = VQPrintManager::getDatasByPrintImageType(5, qr, 10, printmarkup::DocumentKind::Receipt);
    const QByteArray chit = VQPrintManager::getDatasByPrintImageType(5, qr, 10, printmarkup::DocumentKind::DeliveryChit);
    EXPECT_EQ(receipt, framed(VQUserOption::directQRImage(), {384, 384}, 1, 0));
    EXPECT_EQ(chit, framed(storeoptionqrimage::storedImage(VQUserOptionExt::PrinterTemplateQRImageExtKey), {384, 384}, 1, 0));
    EXPECT_NE(receipt, chit);

    // The invoice link starts at its "http"; its tags and the margin apply.
    const QString invoice = QStringLiteral("VQ@EI@VQ-#大小<200*200>-#align<left>https://invoice.example/t?sn=1");
    EXPECT_EQ(VQPrintManager::getDatasByPrintImageType(7, invoice, 8),
              framed(VQElectronicInvoiceManager::getInvoiceImageWithURL(QStringLiteral("https://invoice.example/t?sn=1")),
                     {200, 200}, 0, 30));
    EXPECT_TRUE(VQPrintManager::getDatasByPrintImageType(7, QStringLiteral("VQ@EI@VQ no link"), 8).isEmpty());

    // The logo is rendered once, until a new logo is set.
    VQStoreLogo::setStoreLogo(filled(96, 48, Qt::black));
    const QByteArray logo = VQPrintManager::getDatasByPrintImageType(6, QStringLiteral("VQ@LOGOBB@VQlogo"), 12);
    EXPECT_EQ(logo, framed(filled(96, 48, Qt::black), {384, 384}, 1, 0));
    EXPECT_TRUE(VQNPhotoManager::sharedInstance().hasPrintImageDataOfType(6));
    VQStoreLogo::setStoreLogo(filled(96, 48, Qt::white));
    EXPECT_EQ(VQPrintManager::getDatasByPrintImageType(6, QStringLiteral("VQ@LOGOBB@VQlogo"), 12),
              framed(filled(96, 48, Qt::white), {384, 384}, 1, 0));
    VQStoreLogo::setStoreLogo(QImage());
}

TEST(PrinterImageAddress, PathsMayNotLeaveTheImageHost)
{
    const struct {
        const char* base;
        const char* path;
        const char* joined; // nullptr: refused
    } cases[] = {
        {"https://img.example.com/storeimage/", "a/p1.png", "https://img.example.com/storeimage/a/p1.png"},
        {"http://127.0.0.1:8080", "/p1.png", "http://127.0.0.1:8080/p1.png"},
        {"http://127.0.0.1:8080", "@other.host/x", nullptr},      // user info, another host
        {"https://img.example.com", ".evil.org/x", nullptr},      // another host
        {"https://img.example.com", ":pw@img.example.com/x", nullptr}, // user info
        {"http://img.example.com/storeimage/", "p1.png", nullptr}, // plain http off loopback
        {"ftp://127.0.0.1/", "p1.png", nullptr},
    };
    for (const auto& c : cases) {
        testsupport::ExpectedLog refused(QStringLiteral("ledrix.printing"), QStringLiteral("refused"));
        const QString joined = VQNPhotoManager::joinImageUrl(QString::fromUtf8(c.base), QString::fromUtf8(c.path));
        if (c.joined)
            EXPECT_EQ(joined, QString::fromUtf8(c.joined)) << c.path;
        else
            EXPECT_TRUE(joined.isNull()) << c.base << " + " << c.path;
    }
}

TEST_F(PrinterImageTest, ARecordWithoutPathMakesNoRequest)
{
    addRecord(QStringLiteral("图片1"), QString(QLatin1String("")));
    const auto [first, second] = fetchPair();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(cloud.requestCount(), 0);
}

TEST_F(PrinterImageTest, AMemoryWarningDropsTheRenderedBytes)
{
    VQNPhotoManager& manager = VQNPhotoManager::sharedInstance();
    manager.setPrintImageData("cached", {0, 384, 384, 1, 0});
    manager.setPrintImageData("cached", {6, 384, 384, 1, 0});
    ASSERT_TRUE(manager.hasPrintImageDataOfType(0));
    platform::NotificationCenter::defaultCenter().post(platform::UIApplicationDidReceiveMemoryWarningNotification);
    EXPECT_FALSE(manager.hasPrintImageDataOfType(0));
    EXPECT_FALSE(manager.hasPrintImageDataOfType(6));
}

} // namespace
