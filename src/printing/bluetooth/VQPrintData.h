#pragma once

#include <QVariantList>

#include <memory>

class VQCommonPrinting;

// One job's print objects on the session's data queue.
struct VQPrintData {
    QVariantList data;
    std::shared_ptr<VQCommonPrinting> printer; // never filled by the session
};
