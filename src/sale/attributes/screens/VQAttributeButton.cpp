#include "sale/attributes/screens/VQAttributeButton.h"

#include "sale/attributes/screens/VQAttributeButtonDelegate.h"

VQAttributeButton::VQAttributeButton(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, [this] {
        if (delegate_)
            delegate_->touchUpInsideForButton(this);
    });
}
