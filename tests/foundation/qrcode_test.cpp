// QR pictures for printed receipts: sizes, hard module edges, and a real
// decoder reading the text back.
#include "foundation/images/VQQRPagerGold.h"

#include <gtest/gtest.h>

#define ZX_USE_UTF8 // the UTF-8 form of the result text, without the transition notice
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <set>

namespace qrcode_test {

// A text whose symbol is version 5 at level M: 37 modules and a one-module
// quiet zone, 39 pixels in the module image.
const QString Invoice = u"https://invoice.example.cn/e/2024/0001234567890?code=ABCDEF1234567890"_qs;

// The bytes the symbol holds, as text; empty when nothing scans.
QByteArray decoded(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::Result result = ZXing::ReadBarcode(
        ZXing::ImageView(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                         int(grey.bytesPerLine())),
        hints);
    if (!result.isValid())
        return QByteArray();
    const auto& bytes = result.bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// A white margin as a printed receipt gives the code.
QImage onPaper(const QImage& image)
{
    QImage paper(image.width() + 40, image.height() + 40, QImage::Format_Grayscale8);
    paper.fill(255);
    for (int y = 0; y < image.height(); ++y)
        std::copy_n(image.constScanLine(y), image.width(), paper.scanLine(y + 20) + 20);
    return paper;
}

TEST(QRCode, PictureSizesFollowTheRequestedWidth)
{
    const QImage modules = VQQRPagerGold::creatQRcodeWithUrlstring(Invoice, u"CIQRCodeGenerator"_qs);
    ASSERT_EQ(modules.size(), QSize(39, 39));

    const struct {
        QString text;
        double width;
        int side;
    } cases[] = {
        {u"short"_qs, 360, 360},
        {u"short"_qs, 100, 100},
        // 39 × (360 / 39) falls just below 360 and is truncated.
        {Invoice, 360, 359},
        {Invoice, 100, 100},
        // Smaller than the module image: modules are dropped, not blurred.
        {Invoice, 20, 20},
    };
    for (const auto& c : cases) {
        const QImage picture = VQQRPagerGold::getQRCodeWithStr(c.text, c.width);
        EXPECT_EQ(picture.size(), QSize(c.side, c.side)) << c.text.toStdString() << " at " << c.width;
        EXPECT_EQ(picture.format(), QImage::Format_Grayscale8);
        EXPECT_FALSE(picture.hasAlphaChannel());
        EXPECT_EQ(picture.devicePixelRatio(), 1.0);
        std::set<int> levels;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                levels.insert(picture.constScanLine(y)[x]);
        EXPECT_EQ(levels, (std::set<int>{0, 255})) << "hard black and white only";
    }
}

TEST(QRCode, PicturesScanBackToTheirText)
{
    for (const QString& text : {Invoice, u"发票 No.8 ¥12.50"_qs}) {
        const QImage picture = VQQRPagerGold::getQRCodeWithStr(text, 360);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(decoded(onPaper(picture)), text.toUtf8());
        // The same text always gives the same picture.
        EXPECT_EQ(VQQRPagerGold::getQRCodeWithStr(text, 360), picture);
    }
}

TEST(QRCode, NoPictureWithoutACode)
{
    EXPECT_TRUE(VQQRPagerGold::getQRCodeWithStr(QString(), 360).isNull());
    EXPECT_TRUE(VQQRPagerGold::getQRCodeWithStr(QString(8000, u'x'), 360).isNull());
    EXPECT_TRUE(VQQRPagerGold::creatQRcodeWithUrlstring(u"x"_qs, u"CIAztecCodeGenerator"_qs).isNull());
    const QImage modules = VQQRPagerGold::creatQRcodeWithUrlstring(u"x"_qs, u"CIQRCodeGenerator"_qs);
    EXPECT_TRUE(VQQRPagerGold::createNonInterpolatedUIImageFormCIImage(modules, 0.5).isNull());
    EXPECT_TRUE(VQQRPagerGold::createNonInterpolatedUIImageFormCIImage(QImage(), 100).isNull());
}

} // namespace qrcode_test
