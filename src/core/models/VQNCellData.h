#pragma once

#include "core/database/VQObject.h"

#include <cstdint>

// Base of the rows of a form: the screen that builds the form numbers its row
// kinds (cellDataType) to tell them apart, and says whether the row's control
// takes input.
class VQNCellData : public VQObject {
public:
    std::int64_t cellDataType() const { return cellDataType_; }
    void setCellDataType(std::int64_t type) { cellDataType_ = type; }
    bool controlEditable() const { return controlEditable_; }
    void setControlEditable(bool editable) { controlEditable_ = editable; }

private:
    std::int64_t cellDataType_ = 0;
    bool controlEditable_ = false;
};
