#pragma once

#include <QColor>
#include <QMarginsF>
#include <QSet>

class QWidget;

// Which lines VQDrawLine draws: every set bit makes one line; other bits are ignored.
enum VQDrawLineDirection : unsigned {
    VQDrawLineDirectionTop = 1,
    VQDrawLineDirectionLeft = 2,
    VQDrawLineDirectionBottom = 4,
    VQDrawLineDirectionRight = 8,
    VQDrawLineDirectionCenterVertical = 16,
    VQDrawLineDirectionCenterHorizontal = 32,
};

// Separator and border lines (hairlines) on views. A line is a thin child view
// of the colour, in front of the target's children at the time it is added,
// kept against its edge whenever the target is resized. The caller keeps the
// returned lines to remove them (delete) before drawing new ones; drawing the
// same edge twice stacks two lines. Lines let clicks through to the view.
class VQDrawLine {
public:
    // Insets move the edge lines inwards from the target's edges (the centre
    // lines take none); the width is in points, rounded to whole pixels, at
    // least one for any positive width.
    static QSet<QWidget*> drawLineToView(QWidget* view, unsigned direction, const QMarginsF& edgeInset,
                                        const QColor& color, double lineWidth);
    static QSet<QWidget*> drawLineToView(QWidget* view, unsigned direction, const QColor& color, double lineWidth);
};
