#pragma once

#include <QLabel>
#include <QVariant>

// A label that carries an object of its owner's; the label never reads it.
class VQLabel : public QLabel {
    Q_OBJECT
public:
    explicit VQLabel(QWidget* parent = nullptr)
        : QLabel(parent)
    {
    }

    QVariant data;
};
