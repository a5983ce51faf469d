#pragma once

#include <QString>

#include <cstdint>

// The last push message seen for one message type (a row of `notify_stamp`).
struct VQNotifyStamp {
    std::int64_t MessageType = 0;
    std::int64_t LastId = 0;
    QString LastTime;
};
