#include "BluetoothFixture.h"

#include "printing/PrintMarkup.h"
#include "printing/VQBluetoothHelper.h"
#include "printing/VQTotalPrintService.h"
#include "printing/bluetooth/VQReceiptTStringsParser.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <atomic>
#include <chrono>
#include <thread>

namespace bluetooth_test {

using testsupport::hex;
using testsupport::LoopbackPeripheral;
using namespace std::chrono_literals;

const QString S = printmarkup::kSeparator;
const QString K = printmarkup::kCommand;

const QByteArray kDrawer = hexBytes("1B 70 00 FF FF 1B 70 01 FF FF");

using Device = std::shared_ptr<LoopbackPeripheral>;

// Waits until the service's jobs so far are written and have arrived.
void settle(VQBluetoothPrinterService& service)
{
    service.waitIdleForTesting();
    testsupport::processEvents();
}

TEST_F(BluetoothPrintingTest, AReceiptIsFramedAndWrittenIn20ByteChunksWithThePauseAfterEach)
{
    setOption(QStringLiteral("OptionBluetoothPrintTimeInterval"), QStringLiteral("50"));
    const Device device = printerDevice(QStringLiteral("00:00:00:00:00:0A"), 2);
    auto& bt = connectedService(1);
    bt.printWithType(0, {QStringLiteral("AB")});
    const QByteArray expected = hexBytes("1B 40 1B 40 41 42") + bluetoothEnd();
    ASSERT_EQ(expected.size(), 31);
    ASSERT_TRUE(device->waitForBytes(31));
    const auto writes = device->writes();
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes.at(0).bytes.size(), 20);
    EXPECT_EQ(writes.at(1).bytes.size(), 11);
    EXPECT_EQ(hex(device->allBytes()), hex(expected));
    EXPECT_GE(writes.at(1).sentAt - writes.at(0).sentAt, 50ms);
    // The characteristic allows writes without response: they are used.
    EXPECT_EQ(writes.at(0).mode, platform::ble::WriteMode::WithoutResponse);
}

TEST_F(BluetoothPrintingTest, DrawerLabelAndEmptyStringJobs)
{
    const Device receipts = printerDevice(QStringLiteral("00:00:00:00:00:0A"), 2);
    const Device labels = printerDevice(QStringLiteral("00:00:00:00:00:0B"), 1);
    auto& bt = connectedService(2);
    const struct {
        const char* name;
        int type;
        QStringList job;
        Device on;
        QByteArray bytes;
    } cases[] = {
        {"drawer alone", 0, {K + S}, receipts, hexBytes("1B 40 1B 40") + kDrawer},
        {"label: text only", 1, {QStringLiteral("AB")}, labels, QByteArray("AB")},
        {"an empty string ends the job", 0, {QStringLiteral("A"), QString(), QStringLiteral("B")}, receipts,
         hexBytes("1B 40 1B 40 41") + bluetoothEnd()},
    };
    for (const auto& c : cases) {
        receipts->clearWrites();
        labels->clearWrites();
        bt.printWithType(c.type, c.job);
        settle(bt);
        EXPECT_EQ(hex(c.on->allBytes()), hex(c.bytes)) << c.name;
        EXPECT_EQ((c.on == receipts ? labels : receipts)->allBytes(), QByteArray()) << c.name;
    }
}

QVariantMap kitchenLine(int type, const QString& text, bool drawer = false)
{
    QVariantMap line{{QStringLiteral("print_type"), type}, {QStringLiteral("print_data"), text}};
    if (drawer)
        line.insert(QStringLiteral("print_open_drawer"), true);
    return line;
}

TEST_F(BluetoothPrintingTest, KitchenPagesPrintWithoutOpeningTheDrawerOfAnEarlierLine)
{
    const Device device = printerDevice(QStringLiteral("00:00:00:00:00:0A"), 0);
    auto& bt = connectedService(1);
    const QVariantList page{kitchenLine(1, QStringLiteral("A"), true), kitchenLine(7, QStringLiteral("B"))};
    bt.printWithCookHouseDictArrays(QVariantList{QVariant(page)});
    bt.printWithCookHouseDictArrays({});
    settle(bt);
    EXPECT_EQ(hex(device->allBytes()),
              hex(hexBytes("1B 40 0D 1B 40 1C 21 04 1B 21 20 1B 45 00 41 1B 45 00 42 0A 0A 0A 0A 1D 56 00 1B 4C")));
}

TEST_F(BluetoothPrintingTest, JobsGoToThePrintersOfTheirRoleInSubmissionOrder)
{
    const Device a = printerDevice(QStringLiteral("00:00:00:00:00:0A"), 2);
    const Device b = printerDevice(QStringLiteral("00:00:00:00:00:0B"), 1);
    const Device c = printerDevice(QStringLiteral("00:00:00:00:00:0C"), 15);
    const Device d = printerDevice(QStringLiteral("00:00:00:00:00:0D"), 0);
    auto& bt = connectedService(4);
    std::atomic<int> completions{0};
    const auto count = [&] { ++completions; };
    const auto frame = [](const char* text) -> QByteArray { return hexBytes("1B 40 1B 40") + text + bluetoothEnd(); };
    bt.printWithObjects({QStringLiteral("t0")}, 0, {bt.receiptTStringParser}, count);
    bt.printWithObjects({QStringLiteral("t1")}, 1, {bt.receiptTStringParser}, count);
    bt.printWithObjects({QStringLiteral("t3")}, 3, {bt.receiptTStringParser}, count);
    bt.printWithObjects({}, 0, {bt.receiptTStringParser}, count); // nothing, no completion
    bt.printWithReceiptStrings({QStringLiteral("all")});
    settle(bt);
    ASSERT_TRUE(testsupport::waitUntil([&] { return completions == 3; }));
    EXPECT_EQ(hex(a->allBytes()), hex(frame("t0") + frame("all")));
    EXPECT_EQ(hex(b->allBytes()), hex(QByteArray("t1") + frame("all")));
    EXPECT_EQ(hex(c->allBytes()), hex(frame("t0") + QByteArray("t1") + frame("t3") + frame("all")));
    EXPECT_EQ(hex(d->allBytes()), hex(frame("all")));
}

TEST_F(BluetoothPrintingTest, LabelsStayRawAndReceiptsParsedWhenSubmittedFromTwoThreads)
{
    const Device device = printerDevice(QStringLiteral("00:00:00:00:00:0A"), 15);
    auto& bt = connectedService(1);
    constexpr int kJobs = 25;
    std::thread renderQueue([&bt] {
        for (int i = 0; i < kJobs; ++i)
            bt.printWithType(0, {QStringLiteral("R")});
    });
    for (int i = 0; i < kJobs; ++i)
        bt.printWithType(1, {QStringLiteral("L")}, true);
    renderQueue.join();
    settle(bt);
    const QByteArray receipt = hexBytes("1B 40 1B 40") + "R" + bluetoothEnd();
    QByteArray rest = device->allBytes();
    int labels = 0;
    int receipts = 0;
    while (!rest.isEmpty()) {
        if (rest.startsWith(receipt)) {
            ++receipts;
            rest.remove(0, receipt.size());
        } else if (rest.startsWith("L")) {
            ++labels;
            rest.remove(0, 1);
        } else {
            FAIL() << "neither a raw label nor a parsed receipt at: " << hex(rest.left(40));
        }
    }
    EXPECT_EQ(labels, kJobs);
    EXPECT_EQ(receipts, kJobs);
}

TEST_F(BluetoothPrintingTest, ATypeErrorEndsTheJobForThatPrinterOnly)
{
    testsupport::ExpectedLog typeError(QStringLiteral("ledrix.printing"), QStringLiteral("类型错误"), true);
    const Device a = printerDevice(QStringLiteral("00:00:00:00:00:0A"), 2);
    const Device b = printerDevice(QStringLiteral("00:00:00:00:00:0B"), 2);
    auto& bt = connectedService(2);
    bt.printWithObjects({QStringLiteral("A"), 5, QStringLiteral("B")}, 0, {bt.receiptTStringParser});
    bt.printWithType(0, {QStringLiteral("C")});
    settle(bt);
    const QByteArray expected = hexBytes("1B 40 1B 40") + "A" + bluetoothEnd() + hexBytes("1B 40 1B 40") + "C" + bluetoothEnd();
    EXPECT_EQ(hex(a->allBytes()), hex(expected));
    EXPECT_EQ(hex(b->allBytes()), hex(expected));
}

TEST_F(BluetoothPrintingTest, AnImageMarkerPrintsTheSameRasterAsOnTheNetwork)
{
    setOption(QStringLiteral("Option_ticket_left_margin_length"), QStringLiteral("2"));
    const Device device = printerDevice(QStringLiteral("00:00:00:00:00:0A"), 2);
    auto& bt = connectedService(1);
    const QString segment = QStringLiteral("VQ@BB@VQ6901234");
    const QByteArray raster = VQPrintManager::getDatasByPrintImageType(4, segment, 8);
    ASSERT_FALSE(raster.isEmpty());
    EXPECT_TRUE(VQTotalPrintService::convert(S + segment + S, printmarkup::DocumentKind::Receipt).contains(raster));
    bt.printWithType(0, {S + segment + S});
    settle(bt);
    EXPECT_EQ(hex(device->allBytes()), hex(hexBytes("1B 40 1B 40") + raster + bluetoothEnd()));
}

using Characteristic = platform::ble::Characteristic;

Characteristic characteristic(quint16 service, quint16 uuid, int properties)
{
    return {QBluetoothUuid(service), QBluetoothUuid(uuid), properties};
}

TEST_F(BluetoothPrintingTest, WritableCharacteristicsOutsideB350CarryTheJob)
{
    using namespace platform::ble;
    const auto add = [&](const char* id, QList<Characteristic> offered) {
        auto device = std::make_shared<LoopbackPeripheral>(QString::fromLatin1(id), QStringLiteral("P") + id, offered);
        remember(QString::fromLatin1(id), 2);
        bluetooth.central->addDevice(device);
        return device;
    };
    const Device sprt = add("AA:01", {characteristic(0xB350, 0xB351, Write | WriteNoResponse)});
    const Device withResponse = add("AA:02", {characteristic(0xFFE0, 0xFFE1, Write), characteristic(0xFFE0, 0xFFE2, Write),
                                              characteristic(0x18F0, 0x2AF1, Notify),
                                              characteristic(0x18F0, 0x2AF2, Indicate)});
    const Device noResponse = add("AA:03", {characteristic(0xFFE0, 0xFFE1, WriteNoResponse)});
    service = VQBluetoothPrinterService::create();
    scanUntilConnected(*service, 2);
    const auto printerOf = [&](const Device& device) {
        for (const auto& p : service->printers())
            if (auto bt = std::dynamic_pointer_cast<VQBluetoothPrinter>(p); bt && bt->UUIDString() == device->identifier())
                return bt;
        return std::shared_ptr<VQBluetoothPrinter>();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return printerOf(sprt) && printerOf(sprt)->isCallSprtSDK(); }));
    // Of two writable characteristics with the same properties only the first is kept.
    ASSERT_EQ(printerOf(withResponse)->writingCharacteristicSet().size(), 1);
    EXPECT_EQ(printerOf(withResponse)->writingCharacteristicSet().first().uuid, QBluetoothUuid(quint16(0xFFE1)));
    // Notify and indicate are subscribed, whatever the service; their values go nowhere.
    EXPECT_EQ(withResponse->subscriptions().size(), 2);
    withResponse->notify(characteristic(0x18F0, 0x2AF1, Notify), "ok");

    service->printWithType(0, {QStringLiteral("X")});
    settle(*service);
    EXPECT_TRUE(sprt->writes().isEmpty());
    ASSERT_FALSE(withResponse->writes().isEmpty());
    ASSERT_FALSE(noResponse->writes().isEmpty());
    for (const auto& w : withResponse->writes())
        EXPECT_EQ(w.mode, WriteMode::WithResponse);
    for (const auto& w : noResponse->writes())
        EXPECT_EQ(w.mode, WriteMode::WithoutResponse);
}

TEST_F(BluetoothPrintingTest, RolesBelongToTheDeviceNotToItsName)
{
    const Device chosen = printerDevice(QStringLiteral("00:00:00:00:00:0A"), 2);
    // Another device advertising the chosen printer's name, with a role once
    // stored under that name by an older version.
    const auto impostor = LoopbackPeripheral::receiptPrinter(QStringLiteral("00:00:00:00:00:0F"), chosen->name());
    bluetooth.central->addDevice(impostor);
    platform::UserDefaults::standard().set(chosen->name(), 2);
    auto& bt = connectedService(1);
    bt.printWithType(0, {QStringLiteral("A")});
    bt.printWithReceiptStrings({QStringLiteral("B")});
    settle(bt);
    EXPECT_EQ(impostor->connectAttempts(), 0);
    EXPECT_TRUE(impostor->writes().isEmpty());
    EXPECT_FALSE(chosen->writes().isEmpty());

    // The user confirms the other device: the name-keyed role moves to its
    // identifier once, and it connects.
    std::shared_ptr<VQPeripheral> other;
    for (const auto& p : bt.bluetoothScanner().discoveredPeripharals())
        if (p->UUIDString() == impostor->identifier())
            other = p;
    ASSERT_TRUE(other);
    remembered.append(impostor->identifier());
    bt.choosePeripheral(other, 0);
    EXPECT_EQ(VQBluetoothService::rememberedRole(impostor->identifier()), 2);
    EXPECT_FALSE(platform::UserDefaults::standard().contains(chosen->name()));
    scanUntilConnected(bt, 2);
    bt.waitSavedForTesting();
    EXPECT_EQ(VQKnownPeripheralInfo::fetchAllWithSaveKey(QStringLiteral("VQBluetoothPrinter")).value(impostor->identifier()).state, 2);
}

TEST_F(BluetoothPrintingTest, ALostPrinterIsNotConnectedAgainWhenSeenAndItsJobsAreDropped)
{
    testsupport::ExpectedLog lost(QStringLiteral("ledrix.printing"), QStringLiteral("lost its connection"), true);
    const Device a = printerDevice(QStringLiteral("00:00:00:00:00:0A"), 2);
    const Device b = printerDevice(QStringLiteral("00:00:00:00:00:0B"), 2);
    auto& bt = connectedService(2);
    a->dropLink();
    bt.printWithType(0, {QStringLiteral("A")});
    settle(bt);
    EXPECT_TRUE(a->writes().isEmpty());
    EXPECT_FALSE(b->writes().isEmpty());
    bt.waitSavedForTesting();
    EXPECT_EQ(VQKnownPeripheralInfo::fetchAllWithSaveKey(QStringLiteral("VQBluetoothPrinter")).value(a->identifier()).state, 0);
}

TEST_F(BluetoothPrintingTest, AtLaunchRememberedPrintersConnectAgainOnlyWhenBluetoothPrintingIsOn)
{
    const Device device = printerDevice(QStringLiteral("00:00:00:00:00:0A"), 2);
    VQBluetoothHelper::scanBluetoothServices();
    testsupport::waitUntil([] { return false; }, 1300);
    EXPECT_EQ(bluetooth.central->scans(), 0);
    setOption(QStringLiteral("using_bluetooth_printer"), QStringLiteral("1"));
    VQBluetoothHelper::scanBluetoothServices();
    ASSERT_TRUE(testsupport::waitUntil([&] { return device->state() == platform::ble::LinkState::Connected; }));
    EXPECT_EQ(bluetooth.central->scans(), 1);
}

} // namespace bluetooth_test
