// The print pipeline: GB18030 encoding of a 20 KB job, raster conversion of a
// receipt-wide picture and of a long one, loopback delivery of 56 KB with no
// pause and with the default 10 ms pause, and the figure the till cares about:
// from handing a job over to the first byte at the printer (target < 100 ms).
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "printing/PrintMarkup.h"
#include "printing/VQImageDataTransverter.h"
#include "printing/VQPrintManager.h"
#include "printing/VQPrintService.h"
#include "printing/VQTotalPrintService.h"
#include "support/printer/PrinterListener.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace printingbench_detail {

testsupport::PrinterListener* printer = nullptr;

QString receiptText(qsizetype bytes)
{
    const QString line = QStringLiteral("可口可乐 330ml 罐装        2 x 3.50      7.00\n");
    QString text;
    while (printmarkup::encodeGB18030(text).size() < bytes)
        text += line;
    return text;
}

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(0, 0, width, height));
    painter.fillRect(QRect(width / 4, height / 3, width / 2, height / 8), Qt::gray);
    return image;
}

void setPause(const char* ms)
{
    if (!VQOptionDao::setOptionValue(QString::fromLatin1(ms), QStringLiteral("OptionCommandPrintTimeInterval")))
        std::fprintf(stderr, "pause option not written\n");
}

} // namespace printingbench_detail

using namespace printingbench_detail;

static void BM_EncodeGB18030_20KB(benchmark::State& state)
{
    const QString text = receiptText(20 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(printmarkup::encodeGB18030(text));
    state.SetBytesProcessed(state.iterations() * 20 * 1024);
}
BENCHMARK(BM_EncodeGB18030_20KB)->Unit(benchmark::kMicrosecond);

static void BM_Raster(benchmark::State& state)
{
    const QImage image = picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(VQImageDataTransverter::imageToThermalData(image, 1, 0));
}
BENCHMARK(BM_Raster)->Args({384, 384})->Args({576, 2000})->Unit(benchmark::kMillisecond);

// 56 KB (29 chunks) from hand-over to the last byte at the printer.
static void BM_LoopbackDelivery56KB(benchmark::State& state)
{
    setPause(state.range(0) == 0 ? "0" : "10");
    const auto link = VQPrintService::create();
    link->setTimeInterval();
    const QVariantList job{QByteArray(56 * 1024, 'x')};
    for (auto _ : state) {
        printer->clear();
        const auto start = std::chrono::steady_clock::now();
        link->startWithSentString(job, printer->address());
        printer->waitForBytes(56 * 1024);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        link->waitIdleForTesting();
    }
    state.SetBytesProcessed(state.iterations() * 56 * 1024);
}
BENCHMARK(BM_LoopbackDelivery56KB)->Arg(0)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// A receipt through the print manager: conversion, link, connect, first write.
static void BM_HandOverToFirstByte(benchmark::State& state)
{
    const QStringList jobs{receiptText(2 * 1024)};
    std::vector<double> samples;
    for (auto _ : state) {
        const qsizetype before = printer->allBytes().size();
        const auto start = std::chrono::steady_clock::now();
        VQPrintManager::printCommomStringsExcludeBluetooth(jobs, printer->address());
        printer->waitForBytes(before + 1);
        const auto connections = printer->connections();
        const auto first = connections.last().reads.first().at;
        const double seconds = std::chrono::duration<double>(first - start).count();
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
        VQTotalPrintService::sharedInstance().waitIdleForTesting();
    }
    std::sort(samples.begin(), samples.end());
    if (!samples.empty()) {
        state.counters["p95_ms"] = samples[samples.size() * 95 / 100] * 1000.0;
        state.counters["target_ms"] = 100;
    }
}
BENCHMARK(BM_HandOverToFirstByte)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("LedRix"));
    QCoreApplication::setApplicationName(QStringLiteral("LedRix"));
    benchmark::Initialize(&argc, argv);

    VQDBManager::initDB();
    VQDatabase::inDatabase([](DBConnection& db) {
        if (!VQOptionDao::createTableWithDB(db))
            std::fprintf(stderr, "option table not made\n");
    });
    testsupport::PrinterListener listener;
    printer = &listener;
    qputenv("LEDRIX_PRINTER_PORT", QByteArray::number(listener.port()));
    setPause("0");

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VQTotalPrintService::sharedInstance().waitIdleForTesting();
    printer = nullptr;
    return 0;
}
