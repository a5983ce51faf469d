#pragma once

#include <QWidget>

// A black sheet of adjustable opacity that lies over a screen behind a modal
// one and takes the touches meant for the screen below.
class DimmingView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)
public:
    explicit DimmingView(QWidget* parent = nullptr);
    ~DimmingView() override;

    double opacity() const;
    void setOpacity(double opacity);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double opacity_ = 0;
};
