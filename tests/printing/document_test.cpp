#include "BluetoothFixture.h"

#include "printing/PrintMarkup.h"
#include "printing/VQPrint.h"
#include "support/printer/PrinterListener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace document_test {

using testsupport::hex;
using namespace std::chrono_literals;

class TextDocument : public VQPrint {
public:
    explicit TextDocument(QString text) : text_(std::move(text)) {}
    QString printData() override { return text_; }

private:
    QString text_;
};

class DocumentTest : public BluetoothPrintingTest {
protected:
    void SetUp() override
    {
        BluetoothPrintingTest::SetUp();
        setOption(QStringLiteral("vq_epson_ips"), printer->address());
    }

    // The photo manager and the global queue run before the hand-over.
    QByteArray printedSoon(qsizetype bytes)
    {
        EXPECT_TRUE(printer->waitForBytes(bytes));
        return printed();
    }
};

TEST_F(DocumentTest, PrintSendsOneCopyWithMarginAndNormalSize)
{
    setOption(QStringLiteral("Option_ticket_left_margin_length"), QStringLiteral("2"));
    setOption(QStringLiteral("vq_receipt_count"), QStringLiteral("3"));
    const auto receiptPrinter = managerReceiptPrinter();
    std::make_shared<TextDocument>(QStringLiteral("X\n"))->print();
    const QByteArray expected = hexBytes("1B 40 1C 21 00 1B 21 00 58 0A 20 20") + feedAndCut();
    EXPECT_EQ(hex(printedSoon(expected.size())), hex(expected));
    // One copy on the Bluetooth receipt printer too, its size command converted.
    const QByteArray bluetoothBytes = hexBytes("1B 40 1B 40 1C 21 00 1B 21 00 58 0A 20 20") + bluetoothEnd();
    ASSERT_TRUE(receiptPrinter->waitForBytes(bluetoothBytes.size()));
    EXPECT_EQ(hex(receiptPrinter->allBytes()), hex(bluetoothBytes));
}

TEST_F(DocumentTest, DeliveryChitGoesToItsOwnPrinterWithoutMargin)
{
    testsupport::PrinterListener chit(QStringLiteral("127.0.0.2"), printer->port());
    setOption(QStringLiteral("vq_delivery_chit_ips"), chit.address());
    setOption(QStringLiteral("Option_ticket_left_margin_length"), QStringLiteral("2"));
    std::make_shared<TextDocument>(QStringLiteral("X\n"))->deliveryChitPrint();
    const QByteArray expected = hexBytes("1B 40 1C 21 00 1B 21 00 58 0A") + feedAndCut();
    ASSERT_TRUE(chit.waitForBytes(expected.size()));
    printed();
    EXPECT_EQ(hex(chit.allBytes()), hex(expected));
    EXPECT_TRUE(printer->allBytes().isEmpty());
}

TEST_F(DocumentTest, DeliveryChitWithoutItsPrinterPrintsLikeAnyDocument)
{
    setOption(QStringLiteral("Option_ticket_left_margin_length"), QStringLiteral("2"));
    std::make_shared<TextDocument>(QStringLiteral("X\n"))->deliveryChitPrint();
    const QByteArray expected = hexBytes("1B 40 1C 21 00 1B 21 00 58 0A 20 20") + feedAndCut();
    EXPECT_EQ(hex(printedSoon(expected.size())), hex(expected));
}

TEST_F(DocumentTest, ADocumentWithoutTextPrintsNothing)
{
    std::make_shared<TextDocument>(QString())->print();
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_EQ(VQTotalPrintService::sharedInstance().linkCountForTesting(), 0);
}

} // namespace
