#pragma once

#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QRectF>

class QAbstractButton;
class QMouseEvent;
class QWidget;

// Touch margins of a button: a press that lands outside the button but
// within its margins goes to the button, as long as no view stacked above the
// button took it, and the release and moves of that press follow it. A
// hidden or disabled button takes nothing through its margins. Main thread.
class EnlargedHitArea : public QObject {
    Q_OBJECT
public:
    // Attaches (or changes) the margins of `button`.
    static void setMargins(QAbstractButton* button, const QMarginsF& margins);
    // The margins, absent when never set.
    static const EnlargedHitArea* of(const QAbstractButton* button);
    QMarginsF margins() const;

    // The button's bounds grown by its margins (left and top edges inside,
    // right and bottom outside); the plain bounds without margins.
    static QRectF enlargedRect(const QAbstractButton* button);
    // Who answers a touch at `point` (button coordinates): the button itself
    // or nothing when margins are set; otherwise the ordinary answer (the
    // deepest visible child under the point, or the button when inside it).
    static QWidget* hitTest(QAbstractButton* button, const QPointF& point);

private:
    explicit EnlargedHitArea(QAbstractButton* button);
    QMarginsF margins_;
};
