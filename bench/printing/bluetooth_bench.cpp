// Bluetooth LE receipt printing: parsing one 56 KB receipt (text, logo,
// barcode and one printer image) into printer bytes, and the write loop of
// that receipt through a loopback device with pauses of 0 and 10 ms. The loop
// time is printed beside its floor (number of 20-byte writes x pause); the
// target is within 5 % of the floor at 10 ms.
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "platform/foundation/UserDefaults.h"
#include "printing/PrintMarkup.h"
#include "printing/VQImageDataTransverter.h"
#include "printing/VQNPhotoManager.h"
#include "printing/bluetooth/VQBluetoothPrinter.h"
#include "printing/bluetooth/VQBluetoothPrinterService.h"
#include "printing/bluetooth/VQHexCommandConfiguration.h"
#include "printing/bluetooth/VQKnownPeripheralInfo.h"
#include "printing/bluetooth/VQNKBarcodeImageGenerator.h"
#include "printing/bluetooth/VQReceiptTStringsParser.h"
#include "support/bluetooth/LoopbackBluetooth.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <memory>

namespace bluetoothbench_detail {

std::shared_ptr<VQBluetoothPrinterService> service;
std::shared_ptr<testsupport::LoopbackPeripheral> device;
QString receipt;

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(0, 0, width, height));
    return image;
}

// Text lines, the logo, a barcode and printer image 1, to about 56 KB of printer bytes.
QString receiptOf(qsizetype bytes)
{
    const QString S = printmarkup::kSeparator;
    QString text = S + QStringLiteral("VQ@LOGOBB@VQ") + S + QStringLiteral("VQ@BB@VQ6901234567") + S
        + QStringLiteral("#IMG{图片1}") + S;
    const QString line = QStringLiteral("可口可乐 330ml 罐装        2 x 3.50      7.00\n");
    while (printmarkup::encodeGB18030(text).size() + 3 * 18626 < bytes)
        text += line;
    return text;
}

QByteArray parsed(const QString& text)
{
    VQReceiptTStringsParser parser;
    parser.commandConfiguration = std::make_shared<VQHexCommandConfiguration>();
    parser.printerImageGenerator = std::make_shared<VQNKBarcodeImageGenerator>();
    QByteArray out;
    parser.parseObjects(
        {text}, [&](int, const QString&, const QByteArray& bytes) { out += bytes; },
        [&](int type, const QString&, const QByteArray& bytes) {
            if (type == 0)
                out += bytes;
        });
    return out;
}

} // namespace bluetoothbench_detail

using namespace bluetoothbench_detail;

static void BM_ParseReceipt56KB(benchmark::State& state)
{
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = parsed(receipt);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["job_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ParseReceipt56KB)->Unit(benchmark::kMillisecond);

// From submission until the print queue has written the last chunk and paused after it.
static void BM_WriteLoop56KB(benchmark::State& state)
{
    const double pauseMs = static_cast<double>(state.range(0));
    if (!VQOptionDao::setOptionValue(QString::number(state.range(0)), QStringLiteral("OptionBluetoothPrintTimeInterval")))
        std::fprintf(stderr, "pause option not written\n");
    qsizetype writes = 0;
    for (auto _ : state) {
        device->clearWrites();
        const auto start = std::chrono::steady_clock::now();
        service->printWithType(0, {receipt});
        service->waitIdleForTesting();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        QCoreApplication::processEvents();
        writes = device->writes().size();
    }
    const double floorSeconds = static_cast<double>(writes) * pauseMs / 1000.0;
    state.counters["writes"] = static_cast<double>(writes);
    state.counters["floor_s"] = floorSeconds;
}
BENCHMARK(BM_WriteLoop56KB)->Arg(0)->Arg(10)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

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
    if (!VQOptionDao::setOptionValue(QStringLiteral("0"), QStringLiteral("Option_ticket_left_margin_length")))
        std::fprintf(stderr, "margin option not written\n");
    // The logo and printer image 1 as already rendered, as after the first receipt of the day.
    const QByteArray rendered = VQImageDataTransverter::imageToThermalData(picture(384, 384), {384, 384}, true, 1, 0);
    VQNPhotoManager::sharedInstance().setPrintImageData(rendered, {0, 384, 384, 1, 0});
    VQNPhotoManager::sharedInstance().setPrintImageData(rendered, {6, 384, 384, 1, 0});
    receipt = receiptOf(56 * 1024);

    testsupport::LoopbackBluetooth bluetooth;
    const QString id = QStringLiteral("00:00:00:00:00:01");
    VQKnownPeripheralInfo{QStringLiteral("VQBluetoothPrinter"), id, 2}.save();
    platform::UserDefaults::standard().set(VQBluetoothService::roleKey(id), 2);
    device = bluetooth.addReceiptPrinter(id, QStringLiteral("Bench printer"));
    service = VQBluetoothPrinterService::create();
    if (service->scan()) {
        std::fprintf(stderr, "scan did not start\n");
        return 1;
    }
    const QDeadlineTimer deadline(5000);
    while (service->printers().isEmpty() || !service->printers().first()->doesPrinterWork()
           || std::dynamic_pointer_cast<VQBluetoothPrinter>(service->printers().first())->writingCharacteristicSet().isEmpty()) {
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "the loopback printer did not connect\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    service->resetForTesting();
    service.reset();
    device.reset();
    return 0;
}
