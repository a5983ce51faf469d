#include "support/RecordingServices.h"

#include "platform/dispatch/DispatchQueue.h"

#include <utility>

namespace testsupport {

void ServiceJournal::record(const QString& call)
{
    std::lock_guard lock(mutex_);
    calls_.append(call);
}

QStringList ServiceJournal::calls() const
{
    std::lock_guard lock(mutex_);
    return calls_;
}

int ServiceJournal::count(const QString& call) const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(calls_.count(call));
}

void ServiceJournal::clear()
{
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void RecordingLanServer::start()
{
    journal_->record(QStringLiteral("LanServerService start"));
}

void RecordingLanServer::stop()
{
    journal_->record(QStringLiteral("LanServerService stop"));
}

void RecordingLanClient::stop()
{
    journal_->record(QStringLiteral("LanClientService stop"));
}

void RecordingLanClient::start()
{
    journal_->record(QStringLiteral("LanClientService start"));
}

void RecordingScale::checkBlueTooth()
{
    journal_->record(QStringLiteral("BluetoothScaleService checkBlueTooth"));
}

void RecordingSoundPlayer::prepare()
{
    journal_->record(QStringLiteral("SoundPlayer prepare"));
}

void RecordingSoundPlayer::play(std::int32_t sound)
{
    journal_->record(QStringLiteral("SoundPlayer play %1").arg(sound));
}

void RecordingBluetoothPrinters::scanBluetoothServices()
{
    journal_->record(QStringLiteral("BluetoothPrinterService scanBluetoothServices"));
}

void RecordingPushChannel::serve()
{
    journal_->record(QStringLiteral("PushChannelService serve"));
}

void RecordingPushChannel::stop()
{
    journal_->record(QStringLiteral("PushChannelService stop"));
}

void RecordingMessageCentre::queryNotifiCations(std::function<void()> completion)
{
    journal_->record(QStringLiteral("MessageCentreService queryNotifiCations"));
    if (completion)
        platform::dispatchMain(std::move(completion));
}

void RecordingSync::prepare()
{
    journal_->record(QStringLiteral("SyncService prepare"));
}

void RecordingCardTerminal::prepare()
{
    journal_->record(QStringLiteral("CardTerminalService prepare"));
}

RecordingServices::RecordingServices()
    : journal_(std::make_shared<ServiceJournal>())
{
    LanServerService::install(std::make_shared<RecordingLanServer>(journal_));
    LanClientService::install(std::make_shared<RecordingLanClient>(journal_));
    BluetoothScaleService::install(std::make_shared<RecordingScale>(journal_));
    SoundPlayer::install(std::make_shared<RecordingSoundPlayer>(journal_));
    BluetoothPrinterService::install(std::make_shared<RecordingBluetoothPrinters>(journal_));
    PushChannelService::install(std::make_shared<RecordingPushChannel>(journal_));
    MessageCentreService::install(std::make_shared<RecordingMessageCentre>(journal_));
    SyncService::install(std::make_shared<RecordingSync>(journal_));
    CardTerminalService::install(std::make_shared<RecordingCardTerminal>(journal_));
}

RecordingServices::~RecordingServices()
{
    LanServerService::install(nullptr);
    LanClientService::install(nullptr);
    BluetoothScaleService::install(nullptr);
    SoundPlayer::install(nullptr);
    BluetoothPrinterService::install(nullptr);
    PushChannelService::install(nullptr);
    MessageCentreService::install(nullptr);
    SyncService::install(nullptr);
    CardTerminalService::install(nullptr);
}

} // namespace testsupport
