#pragma once

#include <QString>

// What the next partner-order poll starts from: the "maxTime" of the
// previous partner answer, as the order service gave it (null before the
// first).
struct VQProductThirdOrderRequest {
    QString maxtime;
};
