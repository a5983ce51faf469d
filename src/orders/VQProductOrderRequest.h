#pragma once

#include <QString>

// What the next poll of the store's own unfinished online orders starts
// from: the "nextQueryStartTime" of the previous answer (null before the
// first).
struct VQProductOrderRequest {
    QString startTime;
};
