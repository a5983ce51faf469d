#pragma once

#include <QColor>
#include <QWidget>

// A line along the top edge that stops 10 points short of either side.
class VQBottomLineView : public QWidget {
    Q_OBJECT
public:
    explicit VQBottomLineView(QWidget* parent = nullptr);

    QColor lineColor() const { return lineColor_; }
    void setLineColor(const QColor& color);

    // Start and end of the line in the view's own coordinates.
    QLineF line() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor lineColor_;
};
