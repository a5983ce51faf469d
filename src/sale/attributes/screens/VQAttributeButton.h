#pragma once

#include "catalog/VQProductAttribute.h"

#include <QPushButton>

#include <memory>

class VQAttributeButtonDelegate;

// A plain button standing for one attribute. A tap (touch up inside) is passed
// to the delegate with the button; the button changes nothing by itself.
class VQAttributeButton : public QPushButton {
    Q_OBJECT
public:
    explicit VQAttributeButton(QWidget* parent = nullptr);

    std::shared_ptr<VQProductAttribute> productAttribute;
    // Shown as selected.
    bool isSelectStatus = false;

    // Not owned; the delegate outlives its buttons or clears this first.
    VQAttributeButtonDelegate* delegate() const { return delegate_; }
    void setDelegate(VQAttributeButtonDelegate* delegate) { delegate_ = delegate; }

private:
    VQAttributeButtonDelegate* delegate_ = nullptr;
};
