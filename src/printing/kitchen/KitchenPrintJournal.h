#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>

class VQHangOrder;
class VQOrder;

// What the kitchen-side print jobs were asked to print while their documents
// are not built yet: one entry per job started, in the order started.
namespace kitchenprintjournal {

struct Entry {
    QString job; // the job class ("VQKitchenPrint", "VQPressDeskPrint", "VQPrintingTemplateHelper")
    std::shared_ptr<const VQOrder> order;
    std::shared_ptr<const VQHangOrder> hangOrder;
    bool isPromptServing = false;
    bool isPatchPrint = false;
    bool isAddToHangOrder = false;
    std::int64_t cookHouseClientOrderState = 0;
};

void record(Entry entry);
QList<Entry> entries();
// Waits until at least `count` entries are there; whether they came in time.
bool waitForEntries(qsizetype count, std::chrono::milliseconds timeout);
void clear();

} // namespace kitchenprintjournal
