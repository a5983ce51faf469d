#include "BluetoothFixture.h"

#include "support/LogGuard.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <chrono>
#include <memory>

namespace bluetooth_link_test {

using testsupport::LoopbackPeripheral;
using testsupport::ScriptedPrompts;
using Device = std::shared_ptr<LoopbackPeripheral>;

// A printer settings screen as the service sees it: writes down every report.
class RecordingListener : public VQBluetoothServiceDelegate {
public:
    void bluetoothServiceDidUpdateState(VQBluetoothService&, const std::optional<VQCentralError>& error) override
    {
        reports << (error ? QStringLiteral("state %1 %2").arg(error->state).arg(error->errorMessage)
                          : QStringLiteral("state works"));
    }
    void bluetoothServiceDidDiscoverNewPeripharal(VQBluetoothService&, const std::shared_ptr<VQPeripheral>& p) override
    {
        reports << QStringLiteral("found ") + p->UUIDString();
    }
    void bluetoothServiceDidConnectedNewPeripheral(VQBluetoothService&, const std::shared_ptr<VQPeripheral>& p) override
    {
        reports << QStringLiteral("connected ") + p->UUIDString();
    }
    void bluetoothServiceForPeripheralDiscoverServicesOrCharacteristicsError(
        VQBluetoothService&, const std::shared_ptr<VQPeripheral>& p, const QString& error) override
    {
        reports << QStringLiteral("setup failed %1: %2").arg(p->UUIDString(), error);
    }
    void bluetoothServiceDidDisconnectNewPeripheralError(VQBluetoothService&, const std::shared_ptr<VQPeripheral>& p,
                                                         const QString& error) override
    {
        reports << QStringLiteral("gone %1: %2").arg(p->UUIDString(), error);
    }
    QStringList reports;
};

// A screen that only follows whether Bluetooth works.
class StateListener : public VQBluetoothServiceDelegate {
public:
    void bluetoothServiceDidUpdateState(VQBluetoothService&, const std::optional<VQCentralError>& error) override
    {
        states << (error ? error->state : 5);
    }
    QList<int> states;
};

class BluetoothLinkTest : public BluetoothPrintingTest {
protected:
    void SetUp() override
    {
        BluetoothPrintingTest::SetUp();
        prompts = ScriptedPrompts::install();
    }
    void TearDown() override
    {
        BluetoothPrintingTest::TearDown();
        platform::Prompts::install(nullptr);
    }

    static int storedState(const Device& device)
    {
        return VQKnownPeripheralInfo::fetchAllWithSaveKey(QStringLiteral("VQBluetoothPrinter"))
            .value(device->identifier(), VQKnownPeripheralInfo{{}, {}, -1})
            .state;
    }
    std::shared_ptr<VQPeripheral> peripheralOf(const Device& device)
    {
        return service->bluetoothScanner().isThereSamePeripheralWithUUIDString(device->identifier());
    }

    std::shared_ptr<ScriptedPrompts> prompts;
};

TEST_F(BluetoothLinkTest, ListenersHearTheReportsTheyTakeUntilTheyGoAway)
{
    // A printer with two services reports its connection once per service.
    using namespace platform::ble;
    const Device printer = std::make_shared<LoopbackPeripheral>(
        QStringLiteral("00:00:00:00:00:0A"), QStringLiteral("Kitchen"),
        QList<Characteristic>{{QBluetoothUuid(quint16(0xFFE0)), QBluetoothUuid(quint16(0xFFE1)), Write},
                              {QBluetoothUuid(quint16(0x18F0)), QBluetoothUuid(quint16(0x2AF1)), Notify}});
    remember(printer->identifier(), 2);
    bluetooth.central->addDevice(printer);
    const Device stranger = bluetooth.addReceiptPrinter(QStringLiteral("00:00:00:00:00:0B"), QStringLiteral("Other"));

    service = VQBluetoothPrinterService::create();
    auto all = std::make_shared<RecordingListener>();
    auto states = std::make_shared<StateListener>();
    auto gone = std::make_shared<RecordingListener>();
    service->registerAsListenner(all);
    service->registerAsListenner(all); // again: still one entry
    service->registerAsListenner(states);
    service->registerAsListenner(gone);
    service->registerAsListenner(nullptr);
    gone.reset();

    (void)service->bluetoothScanner().state();
    bluetooth.central->setState(CentralState::PoweredOff);
    const std::optional<VQCentralError> off = service->scan();
    ASSERT_TRUE(off.has_value());
    EXPECT_EQ(off->state, 4);
    EXPECT_EQ(bluetooth.central->scans(), 0);
    bluetooth.central->setState(CentralState::PoweredOn);
    scanUntilConnected(*service, 1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return all->reports.count(QStringLiteral("connected 00:00:00:00:00:0A")) == 2; }));
    service->waitSavedForTesting();
    EXPECT_EQ(storedState(printer), 2);
    // The other device is listed and remembered as seen, not connected.
    EXPECT_EQ(stranger->connectAttempts(), 0);
    EXPECT_EQ(storedState(stranger), 0);

    // Seen again by a new scan: reported again as the same object.
    const auto first = peripheralOf(printer);
    ASSERT_FALSE(service->scan().has_value());
    ASSERT_TRUE(testsupport::waitUntil([&] { return all->reports.count(QStringLiteral("found 00:00:00:00:00:0A")) == 2; }));
    EXPECT_EQ(peripheralOf(printer), first);
    EXPECT_EQ(service->printers().size(), 2);

    // A disconnection asked for: reported without an error, no alert.
    service->disconnectAllWithType(2);
    ASSERT_TRUE(testsupport::waitUntil([&] { return all->reports.contains(QStringLiteral("gone 00:00:00:00:00:0A: ")); }));
    service->waitSavedForTesting();
    EXPECT_EQ(storedState(printer), 0);
    EXPECT_TRUE(prompts->requests(ScriptedPrompts::Kind::Alert).isEmpty());

    // Unregistered: the next connection reaches that screen no more.
    service->unregisterAsListenner(all.get());
    service->unregisterAsListenner(nullptr);
    service->connectPeripheral(peripheralOf(printer));
    scanUntilConnected(*service, 1);

    EXPECT_EQ(all->reports,
              (QStringList{QStringLiteral("state 4 蓝牙处于关闭状态"), QStringLiteral("state works"),
                           QStringLiteral("found 00:00:00:00:00:0A"), QStringLiteral("found 00:00:00:00:00:0B"),
                           QStringLiteral("connected 00:00:00:00:00:0A"), QStringLiteral("connected 00:00:00:00:00:0A"),
                           QStringLiteral("found 00:00:00:00:00:0A"), QStringLiteral("found 00:00:00:00:00:0B"),
                           QStringLiteral("gone 00:00:00:00:00:0A: ")}));
    EXPECT_EQ(states->states, (QList<int>{4, 5}));
}

TEST_F(BluetoothLinkTest, ALostLinkOffersToReconnectAndTheIndicatorShowsUntilTheNextReport)
{
    testsupport::ExpectedLog lost(QStringLiteral("ledrix.printing"), QStringLiteral("lost its connection"), true);
    const Device device = printerDevice(QStringLiteral("00:00:00:00:00:0A"), 2);
    connectedService(1);
    auto listener = std::make_shared<RecordingListener>();
    service->registerAsListenner(listener);

    // Cancel: nothing more happens.
    prompts->answerAlert(0);
    device->dropLink();
    ASSERT_TRUE(testsupport::waitUntil([&] { return prompts->requests(ScriptedPrompts::Kind::Alert).size() == 1; }));
    testsupport::processEvents();
    const ScriptedPrompts::Request alert = prompts->requests(ScriptedPrompts::Kind::Alert).first();
    EXPECT_EQ(alert.title, QStringLiteral("蓝牙打印机Printer 00:00:00:00:00:0A失去连接"));
    EXPECT_EQ(alert.message, QStringLiteral("The device went away"));
    EXPECT_EQ(alert.buttons, (QStringList{QStringLiteral("取消"), QStringLiteral("重新连接")}));
    EXPECT_EQ(device->connectAttempts(), 1);
    EXPECT_FALSE(prompts->progressShown());
    service->waitSavedForTesting();
    EXPECT_EQ(storedState(device), 0);

    // Reconnect: the indicator shows until the printer is back, and it prints.
    prompts->answerAlert(1);
    device->dropLink();
    ASSERT_TRUE(testsupport::waitUntil([&] { return device->connectAttempts() == 2; }));
    EXPECT_EQ(prompts->requests(ScriptedPrompts::Kind::ShowProgress).value(0).message, QStringLiteral("蓝牙连接中..."));
    scanUntilConnected(*service, 1);
    EXPECT_FALSE(prompts->progressShown());
    EXPECT_EQ(listener->reports.count(QStringLiteral("gone 00:00:00:00:00:0A: The device went away")), 2);
    EXPECT_TRUE(listener->reports.contains(QStringLiteral("connected 00:00:00:00:00:0A")));
    service->printWithType(0, {QStringLiteral("A")});
    service->waitIdleForTesting();
    testsupport::processEvents();
    EXPECT_FALSE(device->writes().isEmpty());

    // An indicator that another part of the application shows is not hidden
    // by a printer's report.
    platform::Prompts::shared().showProgress(QStringLiteral("同步中"));
    service->disconnectPeripheral(peripheralOf(device));
    ASSERT_TRUE(testsupport::waitUntil([&] { return listener->reports.last() == QStringLiteral("gone 00:00:00:00:00:0A: "); }));
    EXPECT_TRUE(prompts->progressShown());
}

TEST_F(BluetoothLinkTest, ATimedOutOrFailedSetUpIsToldAndNotRememberedAsConnected)
{
    testsupport::ExpectedLog lost(QStringLiteral("ledrix.printing"), QStringLiteral("lost its connection"), true);
    testsupport::ExpectedLog setUp(QStringLiteral("ledrix.printing"), QStringLiteral("could not be set up"), true);
    const Device silent = printerDevice(QStringLiteral("00:00:00:00:00:0A"), 2);
    const Device broken = printerDevice(QStringLiteral("00:00:00:00:00:0B"), 2);
    silent->setAnswer(LoopbackPeripheral::Answer::Silent);
    broken->setAnswer(LoopbackPeripheral::Answer::DiscoveryFails);
    service = VQBluetoothPrinterService::create();
    auto listener = std::make_shared<RecordingListener>();
    service->registerAsListenner(listener);
    ASSERT_FALSE(service->scan().has_value());

    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return listener->reports.contains(QStringLiteral("setup failed 00:00:00:00:00:0B: The services could not be read")); }));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return listener->reports.contains(QStringLiteral("gone 00:00:00:00:00:0A: 连接蓝牙小票机超时。")); },
        static_cast<int>(VQPeripheral::kConnectTimeoutSeconds * 1000) + 3000));
    EXPECT_EQ(peripheralOf(silent)->state(), 0);
    EXPECT_EQ(silent->state(), platform::ble::LinkState::Disconnected);

    QStringList titles;
    for (const auto& alert : prompts->requests(ScriptedPrompts::Kind::Alert))
        titles << alert.title + QLatin1Char('|') + alert.message + QLatin1Char('|') + alert.buttons.join(QLatin1Char(','));
    EXPECT_EQ(titles, (QStringList{
                          QStringLiteral("蓝牙打印机Printer 00:00:00:00:00:0B连接错误|The services could not be read|OK"),
                          QStringLiteral("蓝牙打印机Printer 00:00:00:00:00:0A失去连接|连接蓝牙小票机超时。|取消,重新连接"),
                      }));
    service->waitSavedForTesting();
    EXPECT_EQ(storedState(silent), 0);
    EXPECT_NE(storedState(broken), 2);
}

TEST_F(BluetoothLinkTest, ChunksNeverLeaveAheadOfTheirSlotAndNoEmptyWriteFollows)
{
    using namespace std::chrono_literals;
    setOption(QStringLiteral("OptionBluetoothPrintTimeInterval"), QStringLiteral("20"));
    const Device device = printerDevice(QStringLiteral("00:00:00:00:00:0A"), 1);
    connectedService(1);
    const struct {
        qsizetype bytes;
        QList<qsizetype> writes;
    } cases[] = {{45, {20, 20, 5}}, {40, {20, 20}}, {61, {20, 20, 20, 1}}};
    for (const auto& c : cases) {
        device->clearWrites();
        // A raw label job: the bytes go out as they stand.
        service->printWithType(1, {QString(c.bytes, QLatin1Char('x'))}, true);
        ASSERT_TRUE(device->waitForBytes(c.bytes));
        service->waitIdleForTesting();
        testsupport::processEvents();
        const auto writes = device->writes();
        QList<qsizetype> sizes;
        for (const auto& w : writes)
            sizes << w.bytes.size();
        EXPECT_EQ(sizes, c.writes) << c.bytes;
        // Write k leaves no earlier than k pauses after the first.
        for (qsizetype k = 1; k < writes.size(); ++k)
            EXPECT_GE(writes.at(k).sentAt - writes.first().sentAt, k * 20ms) << c.bytes << " write " << k;
    }
}

} // namespace bluetooth_link_test
