#pragma once

#include "devices/BluetoothScaleService.h"
#include "devices/LanClientService.h"
#include "devices/LanServerService.h"
#include "devices/SoundPlayer.h"
#include "payment/CardTerminalService.h"
#include "printing/BluetoothPrinterService.h"
#include "push/MessageCentreService.h"
#include "push/PushChannelService.h"
#include "sync/SyncService.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace testsupport {

// What recording services were asked, in order, as "<interface> <operation>"
// ("LanServerService start", "SoundPlayer play 3"). Safe from any thread.
class ServiceJournal {
public:
    void record(const QString& call);
    QStringList calls() const;
    int count(const QString& call) const;
    void clear();

private:
    mutable std::mutex mutex_;
    QStringList calls_;
};

class RecordingLanServer final : public LanServerService {
public:
    explicit RecordingLanServer(std::shared_ptr<ServiceJournal> journal) : journal_(std::move(journal)) {}
    void start() override;
    void stop() override;

private:
    std::shared_ptr<ServiceJournal> journal_;
};

class RecordingLanClient final : public LanClientService {
public:
    explicit RecordingLanClient(std::shared_ptr<ServiceJournal> journal) : journal_(std::move(journal)) {}
    void stop() override;
    void start() override;

private:
    std::shared_ptr<ServiceJournal> journal_;
};

class RecordingScale final : public BluetoothScaleService {
public:
    explicit RecordingScale(std::shared_ptr<ServiceJournal> journal) : journal_(std::move(journal)) {}
    void checkBlueTooth() override;

private:
    std::shared_ptr<ServiceJournal> journal_;
};

class RecordingSoundPlayer final : public SoundPlayer {
public:
    explicit RecordingSoundPlayer(std::shared_ptr<ServiceJournal> journal) : journal_(std::move(journal)) {}
    void prepare() override;
    void play(std::int32_t sound) override;

private:
    std::shared_ptr<ServiceJournal> journal_;
};

class RecordingBluetoothPrinters final : public BluetoothPrinterService {
public:
    explicit RecordingBluetoothPrinters(std::shared_ptr<ServiceJournal> journal) : journal_(std::move(journal)) {}
    void scanBluetoothServices() override;

private:
    std::shared_ptr<ServiceJournal> journal_;
};

class RecordingPushChannel final : public PushChannelService {
public:
    explicit RecordingPushChannel(std::shared_ptr<ServiceJournal> journal) : journal_(std::move(journal)) {}
    void serve() override;
    void stop() override;

private:
    std::shared_ptr<ServiceJournal> journal_;
};

// Answers every query later on the main thread, with no notices.
class RecordingMessageCentre final : public MessageCentreService {
public:
    explicit RecordingMessageCentre(std::shared_ptr<ServiceJournal> journal) : journal_(std::move(journal)) {}
    void queryNotifiCations(std::function<void()> completion) override;

private:
    std::shared_ptr<ServiceJournal> journal_;
};

class RecordingSync final : public SyncService {
public:
    explicit RecordingSync(std::shared_ptr<ServiceJournal> journal) : journal_(std::move(journal)) {}
    void prepare() override;

private:
    std::shared_ptr<ServiceJournal> journal_;
};

class RecordingCardTerminal final : public CardTerminalService {
public:
    explicit RecordingCardTerminal(std::shared_ptr<ServiceJournal> journal) : journal_(std::move(journal)) {}
    void prepare() override;

private:
    std::shared_ptr<ServiceJournal> journal_;
};

// Installs a recording fake of every service the shell reaches, all writing to
// one journal, as the application installs the real ones at start; removes
// them all when it goes, as the application does at exit.
class RecordingServices {
public:
    RecordingServices();
    ~RecordingServices();
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    QStringList calls() const { return journal_->calls(); }
    int count(const QString& call) const { return journal_->count(call); }
    void clear() { journal_->clear(); }

private:
    std::shared_ptr<ServiceJournal> journal_;
};

} // namespace testsupport
