#include "PrintingFixture.h"

#include "printing/VQPrint.h"
#include "printing/VQPrintService.h"
#include "support/LogGuard.h"
#include "support/printer/PrinterListener.h"

#include <gtest/gtest.h>

#include <QList>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace links_test {

using testsupport::hex;
using namespace std::chrono_literals;

// A job of exactly `size` bytes on the wire: ESC @, then filler.
QVariantList jobOfSize(qsizetype size, char fill)
{
    return {hexBytes("1B 40"), QByteArray(size - 2, fill)};
}

TEST(PrinterLink, StreamsAreCutIntoChunksOfAtMost2000Bytes)
{
    const struct {
        qsizetype bytes;
        QList<qsizetype> chunks;
    } cases[] = {{4000, {2000, 2000}}, {4001, {2000, 2000, 1}}, {1, {1}}, {0, {}}};
    for (const auto& c : cases) {
        QList<qsizetype> sizes;
        for (const QByteArray& chunk : VQPrintService::splitToDatasFromData(QByteArray(c.bytes, 'x')))
            sizes.append(chunk.size());
        EXPECT_EQ(sizes, c.chunks) << c.bytes;
    }
}

class PrinterLinkTest : public PrintingTest {
protected:
    std::shared_ptr<VQPrintService> link()
    {
        if (!link_) {
            link_ = VQPrintService::create();
            link_->setTimeInterval();
        }
        return link_;
    }
    void TearDown() override
    {
        if (link_)
            link_->waitIdleForTesting();
        link_.reset();
        PrintingTest::TearDown();
    }
    std::shared_ptr<VQPrintService> link_;
};

TEST_F(PrinterLinkTest, ThePauseSpacesTheChunks)
{
    setOption(QStringLiteral("OptionCommandPrintTimeInterval"), QStringLiteral("50"));
    link()->startWithSentString(jobOfSize(8000, 'a'), printer->address());
    ASSERT_TRUE(printer->waitForBytes(8000));
    link()->waitIdleForTesting();
    // Reads can split or join chunks; the time from the first byte to the last
    // still spans most of the three pauses between four chunks.
    const auto reads = printer->connections().first().reads;
    ASSERT_FALSE(reads.isEmpty());
    EXPECT_GE(reads.last().at - reads.first().at, 100ms);
}

TEST_F(PrinterLinkTest, AJobTheRefusingPrinterMissedPrintsFirstAndWholeNextTime)
{
    testsupport::ExpectedLog refused(QStringLiteral("ledrix.printing"), QStringLiteral("did not take"), true);
    printer->refuse();
    link()->startWithSentString(jobOfSize(3000, 'o'), printer->address());
    link()->waitIdleForTesting();
    ASSERT_TRUE(printer->listen());
    link()->startWithSentString(jobOfSize(100, 'n'), printer->address());
    ASSERT_TRUE(printer->waitForBytes(3100));
    link()->waitIdleForTesting();
    const QByteArray expected = VQPrintService::transformToData(jobOfSize(3000, 'o'))
        + VQPrintService::transformToData(jobOfSize(100, 'n'));
    EXPECT_EQ(printer->allBytes(), expected);
    EXPECT_EQ(printer->connections().size(), 1);
}

TEST_F(PrinterLinkTest, AJobCutOffInItsMiddleComesAgainFromItsStart)
{
    testsupport::ExpectedLog broken(QStringLiteral("ledrix.printing"), QStringLiteral("did not take"), true);
    printer->closeNextAfter(1000);
    const QVariantList job = jobOfSize(5000, 'j');
    link()->startWithSentString(job, printer->address());
    ASSERT_TRUE(printer->waitForClosed(1));
    link()->waitIdleForTesting();
    link()->startWithSentString(jobOfSize(10, 'k'), printer->address());
    ASSERT_TRUE(printer->waitForBytes(1000 + 5000 + 10));
    link()->waitIdleForTesting();
    const auto connections = printer->connections();
    ASSERT_EQ(connections.size(), 2);
    EXPECT_EQ(connections.at(0).bytes.size(), 1000);
    EXPECT_EQ(connections.at(1).bytes,
              VQPrintService::transformToData(job) + VQPrintService::transformToData(jobOfSize(10, 'k')));
}

TEST_F(PrinterLinkTest, AJobHandedOverDuringTheLastPausePrints)
{
    setOption(QStringLiteral("OptionCommandPrintTimeInterval"), QStringLiteral("100"));
    link()->startWithSentString(jobOfSize(10, 'a'), printer->address());
    ASSERT_TRUE(printer->waitForBytes(10));
    // The link now sleeps after its only chunk.
    link()->startWithSentString(jobOfSize(10, 'b'), printer->address());
    ASSERT_TRUE(printer->waitForBytes(20));
    link()->waitIdleForTesting();
    EXPECT_EQ(printer->allBytes(), VQPrintService::transformToData(jobOfSize(10, 'a'))
                                       + VQPrintService::transformToData(jobOfSize(10, 'b')));
}

TEST_F(PrinterLinkTest, EachAddressGetsItsOwnLink)
{
    testsupport::PrinterListener second(QStringLiteral("127.0.0.2"), printer->port());
    VQPrintManager::printCommomStringsExcludeBluetooth({QStringLiteral("one")}, QStringLiteral("127.0.0.1"));
    VQPrintManager::printCommomStringsExcludeBluetooth({QStringLiteral("two")}, QStringLiteral("127.0.0.2"));
    VQPrintManager::printCommomStringsExcludeBluetooth({QStringLiteral("three")}, QStringLiteral("127.0.0.1"));
    printed();
    EXPECT_EQ(VQTotalPrintService::sharedInstance().linkCountForTesting(), 2);
    // The links are idle once the bytes are written; the listeners may still be reading them.
    const QByteArray first = hexBytes("1B 40") + "one" + feedAndCut() + hexBytes("1B 40") + "three" + feedAndCut();
    const QByteArray other = hexBytes("1B 40") + "two" + feedAndCut();
    ASSERT_TRUE(printer->waitForBytes(first.size()));
    ASSERT_TRUE(second.waitForBytes(other.size()));
    EXPECT_EQ(printer->allBytes(), first);
    EXPECT_EQ(second.allBytes(), other);
}

class LabelDocument : public VQPrint {
public:
    explicit LabelDocument(QList<QByteArray> blocks) : blocks_(std::move(blocks)) {}
    QList<QByteArray> labelPrintingData() override { return blocks_; }

private:
    QList<QByteArray> blocks_;
};

TEST_F(PrinterLinkTest, LabelSendsQueueAndCompleteOnceEach)
{
    std::atomic<int> first{0};
    std::atomic<int> second{0};
    VQTCPService::sendData({"AAA", "BBB"}, printer->address(), printer->port(), [&] { ++first; });
    VQTCPService::sendData({"CCC"}, printer->address(), printer->port(), [&] { ++second; });
    VQTCPService::sharedInstance().waitIdleForTesting();
    ASSERT_TRUE(printer->waitForClosed(2));
    const auto connections = printer->connections();
    ASSERT_EQ(connections.size(), 2);
    EXPECT_EQ(connections.at(0).bytes, "AAABBB");
    EXPECT_EQ(connections.at(1).bytes, "CCC");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(PrinterLinkTest, LabelDocumentsReachTheLabelPrinterUnchanged)
{
    setOption(QStringLiteral("vq_mark_ips"), printer->address());
    auto empty = std::make_shared<LabelDocument>(QList<QByteArray>{});
    empty->labelPrinting();
    VQTCPService::sharedInstance().waitIdleForTesting();
    EXPECT_TRUE(printer->connections().isEmpty());

    const QByteArray block = hexBytes("1B 40 00 FF") + "SIZE 40 mm";
    auto label = std::make_shared<LabelDocument>(QList<QByteArray>{block, block});
    label->labelPrinting();
    VQTCPService::sharedInstance().waitIdleForTesting();
    ASSERT_TRUE(printer->waitForClosed(1));
    EXPECT_EQ(printer->allBytes(), block + block);
}

} // namespace
