#include "BluetoothFixture.h"

#include "printing/PrintMarkup.h"
#include "printing/VQPrintLeftMarginControl.h"
#include "support/printer/PrinterListener.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

namespace manager_test {

using testsupport::hex;
using namespace std::chrono_literals;

const QString S = printmarkup::kSeparator;

class PrintManagerTest : public BluetoothPrintingTest {
protected:
    void SetUp() override
    {
        BluetoothPrintingTest::SetUp();
        setOption(QStringLiteral("vq_epson_ips"), printer->address());
    }
};

TEST_F(PrintManagerTest, CopiesGoOverOneConnectionAndOnlyTheFirstOpensTheDrawer)
{
    setOption(QStringLiteral("vq_receipt_count"), QStringLiteral("2"));
    setOption(QStringLiteral("Option_ticket_left_margin_length"), QStringLiteral("0"));
    const auto receiptPrinter = managerReceiptPrinter();
    VQPrintManager::manager().printReceiptWithRenderer([] { return QStringLiteral("R\n"); }, true);
    const QByteArray copy = hexBytes("1B 40") + "R\n" + feedAndCut();
    const QByteArray first = hexBytes("1B 40 1B 70 00 FF FF 1B 70 01 FF FF") + "R\n" + feedAndCut();
    EXPECT_EQ(hex(printed()), hex(first + copy));
    EXPECT_EQ(printer->connections().size(), 1);
    // The same two copies on the Bluetooth receipt printer, each framed.
    const QByteArray bluetoothBytes = hexBytes("1B 40 1B 40 1B 70 00 FF FF 1B 70 01 FF FF") + "R\n" + bluetoothEnd()
        + hexBytes("1B 40") + "R\n" + bluetoothEnd();
    ASSERT_TRUE(receiptPrinter->waitForBytes(bluetoothBytes.size()));
    EXPECT_EQ(hex(receiptPrinter->allBytes()), hex(bluetoothBytes));
}

TEST_F(PrintManagerTest, CopyCountDecidesHowManyJobs)
{
    const struct {
        const char* count; // nullptr: absent
        int jobs;
    } cases[] = {{nullptr, 1}, {"", 1}, {"3", 3}, {"0", 0}, {"-1", 0}, {"abc", 0}};
    for (const auto& c : cases) {
        if (c.count)
            setOption(QStringLiteral("vq_receipt_count"), QString::fromUtf8(c.count));
        EXPECT_EQ(VQPrintManager::receiptJobs(QStringLiteral("x"), true).size(), c.jobs) << (c.count ? c.count : "absent");
    }
}

TEST_F(PrintManagerTest, NoCopiesOpensNoConnectionAndNoDrawer)
{
    setOption(QStringLiteral("vq_receipt_count"), QStringLiteral("0"));
    const auto receiptPrinter = managerReceiptPrinter();
    VQPrintManager::manager().printReceiptWithRenderer([] { return QStringLiteral("R\n"); }, true);
    VQPrintManager::manager().waitIdleForTesting();
    EXPECT_EQ(VQTotalPrintService::sharedInstance().linkCountForTesting(), 0);
    EXPECT_TRUE(printed().isEmpty());
    bluetoothIdle();
    EXPECT_TRUE(receiptPrinter->writes().isEmpty());
}

TEST_F(PrintManagerTest, TicketLeftMarginFollowsTheOptions)
{
    const struct {
        const char* length; // nullptr: absent
        const char* oldSwitch;
        int margin;
    } cases[] = {{nullptr, nullptr, 1}, {nullptr, "1", 8}, {"0", "1", 0}, {"3abc", nullptr, 3}, {"abc", nullptr, 0}, {"", "1", 8}};
    for (const auto& c : cases) {
        VQOptionDao::resetForTesting();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQOptionDao::removeAllOptionWithDB(db)); });
        if (c.length)
            setOption(QStringLiteral("Option_ticket_left_margin_length"), QString::fromUtf8(c.length));
        if (c.oldSwitch)
            setOption(QStringLiteral("vq_print_left_space"), QString::fromUtf8(c.oldSwitch));
        EXPECT_EQ(VQPrintLeftMarginControl::ticketLeftMarginLength(), c.margin) << (c.length ? c.length : "absent");
    }
}

TEST_F(PrintManagerTest, MarginStaysOutOfBarcodeAndImageSegments)
{
    setOption(QStringLiteral("Option_ticket_left_margin_length"), QStringLiteral("2"));
    const QString text = QStringLiteral("a\nb\n") + S + QStringLiteral("VQ@BB@VQ123") + S + QStringLiteral("\n") + S
        + QStringLiteral("#IMG{图片1}") + S + QStringLiteral("c");
    const QStringList jobs = VQPrintManager::receiptJobs(text, false);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs.first(), QStringLiteral("a\n  b\n") + S + QStringLiteral("VQ@BB@VQ123") + S + QStringLiteral("\n") + S
                                + QStringLiteral("#IMG{图片1}") + S + QStringLiteral("c"));
    EXPECT_EQ(VQPrintLeftMarginControl::replaceMarginSpaceString(), QStringLiteral("\n  "));
    EXPECT_EQ(VQPrintLeftMarginControl::splitLineStringWithLength(3), QStringLiteral("---\n"));
    EXPECT_EQ(VQPrintLeftMarginControl::splitDoubleLineStringWithLength(0), QStringLiteral("\n"));
}

TEST_F(PrintManagerTest, ASecondReceiptWaitsForTheFirst)
{
    setOption(QStringLiteral("Option_ticket_left_margin_length"), QStringLiteral("0"));
    std::atomic<bool> release{false};
    VQPrintManager::manager().printReceiptWithRenderer([&] {
        while (!release)
            std::this_thread::sleep_for(1ms);
        return QStringLiteral("first");
    }, false);
    VQPrintManager::manager().printReceiptWithRenderer([] { return QStringLiteral("second"); }, false);
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(printer->allBytes().isEmpty());
    release = true;
    const QByteArray bytes = printed();
    EXPECT_EQ(hex(bytes), hex(hexBytes("1B 40") + "first" + feedAndCut() + hexBytes("1B 40") + "second" + feedAndCut()));
}

TEST_F(PrintManagerTest, OpenDrawerSendsTheKickAlone)
{
    const auto receiptPrinter = managerReceiptPrinter();
    VQPrintManager::openDrawer();
    EXPECT_EQ(hex(printed()), hex(hexBytes("1B 40 1B 70 00 FF FF 1B 70 01 FF FF")));
    // No feed and no cut on the Bluetooth printer either.
    const QByteArray drawer = hexBytes("1B 40 1B 40 1B 70 00 FF FF 1B 70 01 FF FF");
    ASSERT_TRUE(receiptPrinter->waitForBytes(drawer.size()));
    bluetoothIdle();
    EXPECT_EQ(hex(receiptPrinter->allBytes()), hex(drawer));
}

TEST_F(PrintManagerTest, ThePrintCallNeverWaitsForThePrinter)
{
    printer->holdAccept();
    QElapsedTimer timer;
    timer.start();
    VQPrintManager::manager().printReceiptWithRenderer([] { return QStringLiteral("R"); }, false);
    VQPrintManager::printCommomStringsExcludeBluetooth({QStringLiteral("D")}, printer->address());
    EXPECT_LT(timer.elapsed(), 100);
    // The main loop keeps running while the printer has not taken a byte.
    bool ranLoop = false;
    QTimer::singleShot(20, [&] { ranLoop = true; });
    while (!ranLoop)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(printer->allBytes().isEmpty());
    printer->releaseAccept();
    EXPECT_TRUE(printer->waitForBytes(2 * (2 + 1 + feedAndCut().size())));
}

} // namespace
