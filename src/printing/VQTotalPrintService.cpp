#include "printing/VQTotalPrintService.h"

#include "platform/dispatch/DispatchQueue.h"
#include "printing/VQPrintManager.h"
#include "printing/VQPrintService.h"
#include "printing/VQPrinterHelper.h"

#include <QList>

namespace vqtotalprintservice_detail {

struct SizeCommand {
    const char* text;
    const char bytes[6];
};

constexpr SizeCommand kSizeCommands[] = {
    {"FS '!' 0 ESC '!' 0", {0x1C, 0x21, 0x00, 0x1B, 0x21, 0x00}},
    {"FS '!' 4 ESC '!' 32", {0x1C, 0x21, 0x04, 0x1B, 0x21, 0x20}},
    {"FS '!' 8 ESC '!' 16", {0x1C, 0x21, 0x08, 0x1B, 0x21, 0x10}},
    {"FS '!' 12 ESC '!' 48", {0x1C, 0x21, 0x0C, 0x1B, 0x21, 0x30}},
};

} // namespace vqtotalprintservice_detail

using namespace vqtotalprintservice_detail;

VQTotalPrintService& VQTotalPrintService::sharedInstance()
{
    static VQTotalPrintService service;
    return service;
}

VQTotalPrintService::VQTotalPrintService()
    : syncQueue_(platform::DispatchQueue::serial(QStringLiteral("print_conversion"),
                                                 platform::DispatchQueue::AtQuit::Drop))
{
}

void VQTotalPrintService::print(const QStringList& jobs, const QString& printIP, printmarkup::DocumentKind kind)
{
    sharedInstance()._print(jobs, printIP, kind);
}

void VQTotalPrintService::_print(const QStringList& jobs, const QString& printIP, printmarkup::DocumentKind kind)
{
    if (printIP.isEmpty() || jobs.isEmpty())
        return;
    syncQueue_->async([this, jobs, printIP, kind] {
        std::shared_ptr<VQPrintService>& link = ipAndPrintServiceDict_[printIP];
        if (!link) {
            link = VQPrintService::create();
            link->setTimeInterval();
        }
        for (const QString& job : jobs) {
            const QVariantList pieces = convert(job, kind);
            if (!pieces.isEmpty())
                link->startWithSentString(pieces, printIP);
        }
    });
}

QVariantList VQTotalPrintService::convert(const QString& job, printmarkup::DocumentKind kind)
{
    using namespace printmarkup;
    if (job.isEmpty())
        return {};
    QVariantList pieces;
    pieces.append(VQPrinterHelper::initPrinterData());
    QString text = job;
    text.remove(QChar(0x00A0));
    const bool drawerOnly = text == kDrawerKick;
    const QStringList segments = text.split(kSeparator);
    for (const QString& segment : segments) {
        if (segment.isEmpty())
            continue;
        if (const qsizetype mark = segment.indexOf(kCommand); mark >= 0) {
            if (segment == kCommand) {
                pieces.append(bytesFromNumbers({0x1B, 0x70, 0, 255, 255}));
                pieces.append(bytesFromNumbers({0x1B, 0x70, 1, 255, 255}));
                continue;
            }
            const QString command = segment.mid(mark + kCommand.size());
            for (const SizeCommand& size : kSizeCommands) {
                if (command == QLatin1String(size.text))
                    pieces.append(QByteArray(size.bytes, 6));
            }
            const QString before = segment.left(mark);
            if (!before.isEmpty())
                pieces.append(before);
            continue;
        }
        int found = -1;
        qsizetype markerLength = 0;
        for (int type = 0; type < kImageMarkers.size(); ++type) {
            if (segment.contains(kImageMarkers.at(type))) {
                found = type;
                markerLength = kImageMarkers.at(type).size();
            }
        }
        if (found >= 0) {
            pieces.append(VQPrintManager::getDatasByPrintImageType(found, segment, markerLength, kind));
            continue;
        }
        pieces.append(segment);
    }
    if (!drawerOnly) {
        for (int i = 0; i < 5; ++i) {
            pieces.append(VQPrinterHelper::returnData());
            pieces.append(VQPrinterHelper::newLineData());
        }
        pieces.append(bytesFromNumbers({0x1D, 0x56, 0x42, 0x00}));
    }
    return pieces;
}

int VQTotalPrintService::linkCountForTesting()
{
    int count = 0;
    syncQueue_->sync([&] { count = static_cast<int>(ipAndPrintServiceDict_.size()); });
    return count;
}

void VQTotalPrintService::waitIdleForTesting()
{
    QList<std::shared_ptr<VQPrintService>> links;
    syncQueue_->sync([&] { links = ipAndPrintServiceDict_.values(); });
    for (const auto& link : links)
        link->waitIdleForTesting();
}

void VQTotalPrintService::resetForTesting()
{
    waitIdleForTesting();
    syncQueue_->sync([&] { ipAndPrintServiceDict_.clear(); });
}
