#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

// A round quantity badge: red, with a white number in its top-left 20 x 20.
class VQCircleLabel : public QWidget {
    Q_OBJECT
public:
    explicit VQCircleLabel(const QRect& frame, QWidget* parent = nullptr);

    // Adds the quantity label; texts set before it are not shown.
    void createQuantityLabel();
    void setText(const QString& text);

    QLabel* textLabel() const { return textLabel_; }
    void setTextLabel(QLabel* label) { textLabel_ = label; }

private:
    QPointer<QLabel> textLabel_;
};
