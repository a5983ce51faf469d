#include "PrintingFixture.h"

#include "printing/PrintMarkup.h"
#include "printing/VQPrintService.h"
#include "printing/VQPrinterHelper.h"
#include "support/printer/PrinterListener.h"

#include <gtest/gtest.h>

namespace conversion_test {

using testsupport::hex;

QByteArray converted(const QString& job)
{
    return VQPrintService::transformToData(VQTotalPrintService::convert(job, printmarkup::DocumentKind::Receipt));
}

const QString S = printmarkup::kSeparator;
const QString C = printmarkup::kCommand;

TEST(PrintConversion, JobStringsBecomeEscPosBytes)
{
    const QByteArray init = hexBytes("1B 40");
    const QByteArray pulses = hexBytes("1B 70 00 FF FF 1B 70 01 FF FF");
    const struct {
        const char* name;
        QString job;
        QByteArray bytes;
    } cases[] = {
        {"worked example", C + S + QStringLiteral("T\n") + S + C + QStringLiteral("FS '!' 8 ESC '!' 16") + S + QStringLiteral("U"),
         init + pulses + "T\n" + hexBytes("1C 21 08 1B 21 10") + "U" + feedAndCut()},
        {"drawer only: no feed, no cut", C + S, init + pulses},
        {"normal size", S + C + QStringLiteral("FS '!' 0 ESC '!' 0") + S, init + hexBytes("1C 21 00 1B 21 00") + feedAndCut()},
        {"double width", S + C + QStringLiteral("FS '!' 4 ESC '!' 32") + S, init + hexBytes("1C 21 04 1B 21 20") + feedAndCut()},
        {"double height", S + C + QStringLiteral("FS '!' 8 ESC '!' 16") + S, init + hexBytes("1C 21 08 1B 21 10") + feedAndCut()},
        {"double both", S + C + QStringLiteral("FS '!' 12 ESC '!' 48") + S, init + hexBytes("1C 21 0C 1B 21 30") + feedAndCut()},
        {"bold is dropped, its text kept", QStringLiteral("Bold") + C + QStringLiteral("ESC 'E' 1") + S + QStringLiteral("x"),
         init + "Boldx" + feedAndCut()},
        {"command before its text", QStringLiteral("Big") + C + QStringLiteral("FS '!' 4 ESC '!' 32"),
         init + hexBytes("1C 21 04 1B 21 20") + "Big" + feedAndCut()},
        {"no-break space deleted, also inside a marker",
         QStringLiteral("A\u00A0B") + S + QStringLiteral("VQ@@\u00A0@VQ") + S, init + "AB" + pulses + feedAndCut()},
        {"command plus image marker is a command", C + QStringLiteral("x#IMG{图片1}") + S, init + feedAndCut()},
        {"empty separators add nothing", S + S + QStringLiteral("a") + S + S + QStringLiteral("b") + S, init + "ab" + feedAndCut()},
        {"Chinese, euro and astral text in GB18030", QStringLiteral("中文€\U0001F600"),
         init + hexBytes("D6 D0 CE C4 A2 E3 94 39 FC 36") + feedAndCut()},
        {"a lone surrogate prints as ? and the rest prints", QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"),
         init + "a?b" + feedAndCut()},
        {"empty job sends nothing at all", QString(), QByteArray()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hex(converted(c.job)), hex(c.bytes)) << c.name;
}

TEST(PrintConversion, ImageSegmentPrintsOnlyItsLastMarkerInTableOrder)
{
    // Printer image 1 has no picture; the barcode (later in the table) wins and
    // nothing else of the segment is printed.
    const QString segment = QStringLiteral("#IMG{图片1}VQ@BB@VQ12345 trailing text");
    const QByteArray bytes = converted(S + segment + S);
    // The barcode's text starts after as many characters as its marker has.
    const QByteArray barcode = VQPrintManager::getDatasByPrintImageType(4, segment, 8);
    ASSERT_FALSE(barcode.isEmpty());
    EXPECT_EQ(hex(bytes), hex(hexBytes("1B 40") + barcode + feedAndCut()));
    EXPECT_FALSE(bytes.contains("trailing"));
}

TEST(PrintConversion, CommandBytesAndNumberLists)
{
    const struct {
        QByteArray got;
        const char* expected;
    } cases[] = {
        {VQPrinterHelper::initPrinterData(), "1B 40"},
        {VQPrinterHelper::newLineData(), "0A"},
        {VQPrinterHelper::returnData(), "0D"},
        {VQPrinterHelper::alignmentData(257), "1B 61 01"},
        {VQPrinterHelper::fontSizeData(17), "1D 21 11"},
        {VQPrinterHelper::offsetData(256), "1B 24 00 01"},
        {VQPrinterHelper::leftMargin(40), "1D 4C 28 00"},
        {VQPrinterHelper::leftMargin(300), "1D 4C 2C 01"},
        {VQPrinterHelper::lineSpaceData(0), "1B 33 00"},
        {VQPrinterHelper::resumeLineSpaceData(), "1B 32"},
        {VQPrinterHelper::selectBitmapModeData(), "1B 2A 00 00 00"},
        {VQPrinterHelper::resumeFontsizeData(), "1B 21 00 1B 21 00"},
        {VQPrintManager::getDataByBytesFromArray({27, 112, 0, 255, 255}), "1B 70 00 FF FF"},
        {VQPrintManager::getDataByBytesFromArray({300}), "2C"},
        {VQPrintManager::getDataByBytesFromArray({}), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hex(c.got), hex(hexBytes(c.expected))) << c.expected;
}

TEST(PrintConversion, OutsideValuesLoseTheReservedMarkup)
{
    EXPECT_EQ(printmarkup::stripReserved(QStringLiteral("Tea VQ&&&VQ#IMG{图片2}VQ@@@VQ latte")), QStringLiteral("Tea  latte"));
    // Taking one word out must not leave another one behind.
    EXPECT_EQ(printmarkup::stripReserved(QStringLiteral("VQ&&VQ&&&VQ&VQ")), QString());
    EXPECT_EQ(printmarkup::stripReserved(QStringLiteral("VQ@LOGOBVQ@BB@VQB@VQ")), QString());
    EXPECT_EQ(printmarkup::stripReserved(QStringLiteral("plain 中文")), QStringLiteral("plain 中文"));
}

} // namespace
