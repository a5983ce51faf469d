#pragma once

#include <QPushButton>
#include <QVariant>

// A button that carries an object of its owner's, so an action handler finds
// the model behind the button it was called for. The button never reads it.
class VQButton : public QPushButton {
    Q_OBJECT
public:
    explicit VQButton(QWidget* parent = nullptr);
    ~VQButton() override;

    QVariant data;
};
