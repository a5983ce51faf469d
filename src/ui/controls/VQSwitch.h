#pragma once

#include "platform/uikit/Switch.h"

#include <QVariant>

// A switch that carries an object of its owner's; the switch never reads it.
class VQSwitch : public platform::ui::Switch {
    Q_OBJECT
public:
    explicit VQSwitch(QWidget* parent = nullptr)
        : platform::ui::Switch(parent)
    {
    }

    QVariant data;
};
