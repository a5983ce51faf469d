#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <cstdint>

// A text broken into printer lines (VQPrintProcesser::lineBreakingString).
class VQLineBreakingStringObj : public VQObject {
public:
    std::int32_t totalLineCount = 0;
    QString resString;       // every line joined by "\n", no indent
    QString firstLineString; // the first line, padded when it is the only one, plus one space
    QString remainderString; // the later lines behind the indent, joined by "\n"
};
