#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// The border of a view's layer: a line of a colour and width along the view's
// edges, with rounded corners, drawn above the view's content. It does not
// clip the content and takes no input. One per view; set again to change it.
class LayerBorder : public QWidget {
    Q_OBJECT
public:
    // Sets (or changes) the border of `view`; a width of 0 draws nothing.
    static LayerBorder* apply(QWidget* view, const QColor& color, double width, double cornerRadius);
    // The border of `view`, or null when none was set.
    static LayerBorder* of(const QWidget* view);
    // Whether `widget` is the border of its parent (not one of its subviews).
    static bool isLayerBorder(const QObject* widget);

    QColor color() const;
    double borderWidth() const;
    double cornerRadius() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit LayerBorder(QWidget* view);

    QColor color_;
    double width_ = 0;
    double radius_ = 0;
};
