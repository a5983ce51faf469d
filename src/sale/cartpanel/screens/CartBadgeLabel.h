#pragma once

#include <QLabel>

// The corner badge text of the cart rows ("折", "套"), drawn turned by an
// angle so that it lies along the badge's diagonal. Its text() stays the
// plain text. The font shrinks until the text fits the label's width.
class CartBadgeLabel : public QLabel {
public:
    explicit CartBadgeLabel(QWidget* parent = nullptr);

    double rotation() const { return rotation_; }
    // Degrees, clockwise positive as Qt turns; the rows use -45.
    void setRotation(double degrees);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double rotation_ = 0;
};
