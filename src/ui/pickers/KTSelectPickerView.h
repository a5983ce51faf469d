#pragma once

#include "ui/pickers/MHSelectPickerView.h"

// The sheet of the reusable date picker: the popup's sheet with separator
// lines 1 point high.
class KTSelectPickerView : public MHSelectPickerView {
    Q_OBJECT
public:
    explicit KTSelectPickerView(QWidget* parent = nullptr)
        : MHSelectPickerView(1.0, parent)
    {
    }
};
