#pragma once

#include "printing/bluetooth/VQPrintData.h"

#include <QList>

#include <memory>

// Print data waiting to be printed, in arrival order. Touched on the print
// queue only.
class VQPrintDataQueue {
public:
    void append(std::shared_ptr<VQPrintData> data) { queue_.append(std::move(data)); }
    void removeObject(const std::shared_ptr<VQPrintData>& data) { queue_.removeAll(data); }
    QList<std::shared_ptr<VQPrintData>> allDatas() const { return queue_; }
    // Everything, oldest first; the queue is empty afterwards.
    QList<std::shared_ptr<VQPrintData>> pop() { return std::exchange(queue_, {}); }

private:
    QList<std::shared_ptr<VQPrintData>> queue_;
};
