#pragma once

#include <QColor>
#include <QRect>

class QWidget;

class VQNViewAssist {
public:
    // A plain view of the colour with a border of the same colour, rounded
    // by half its height and clipped to that shape: a capsule when wider than high.
    static QWidget* roundBackgroundViewWithFrame(const QRect& frame, const QColor& backgroundColor);

    VQNViewAssist() = delete;
};
