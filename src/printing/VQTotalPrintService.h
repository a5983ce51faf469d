#pragma once

#include "printing/PrintMarkup.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class VQPrintService;
namespace platform {
class DispatchQueue;
}

// The network conversion: each job string of a hand-over becomes ESC/POS
// pieces (text for GB18030, bytes for commands and images) handed to the link
// of the printer address, one link per address for the life of the process.
// All of it runs on the service's own queue; callers only hand over.
class VQTotalPrintService {
public:
    static VQTotalPrintService& sharedInstance();

    // Returns at once; an empty address or list does nothing.
    static void print(const QStringList& jobs, const QString& printIP,
                      printmarkup::DocumentKind kind = printmarkup::DocumentKind::Receipt);
    void _print(const QStringList& jobs, const QString& printIP, printmarkup::DocumentKind kind);

    // The pieces of one job string; empty for an empty job.
    static QVariantList convert(const QString& job, printmarkup::DocumentKind kind);

    // Tests: how many links exist; waits until conversions and links are idle;
    // drops every link.
    int linkCountForTesting();
    void waitIdleForTesting();
    void resetForTesting();

    VQTotalPrintService(const VQTotalPrintService&) = delete;
    VQTotalPrintService& operator=(const VQTotalPrintService&) = delete;

private:
    VQTotalPrintService();

    std::shared_ptr<platform::DispatchQueue> syncQueue_;
    // On syncQueue_ only.
    QHash<QString, std::shared_ptr<VQPrintService>> ipAndPrintServiceDict_;
};
