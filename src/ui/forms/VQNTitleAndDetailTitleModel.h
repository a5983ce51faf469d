#pragma once

#include "core/models/VQNCellData.h"

#include <QString>

// A titled text or amount row of a form; an amount is plain decimal text
// without the money sign.
class VQNTitleAndDetailTitleModel : public VQNCellData {
public:
    QString customTitle;
    QString detailTitle;
    // Whether an amount row's field takes input while the row is editable.
    bool textFieldEnabled = true;
};
