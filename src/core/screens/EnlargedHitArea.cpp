#include "core/screens/EnlargedHitArea.h"

#include "platform/dispatch/ThreadChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

namespace enlargedhitarea_detail {

constexpr char ObjectName[] = "ledrix_enlarged_hit_area";

bool takesTouches(const QAbstractButton* button)
{
    return button->isVisible() && button->isEnabled() && !button->testAttribute(Qt::WA_TransparentForMouseEvents);
}

// The button whose margins take a press at `global` that Qt handed to
// `receiver`: a button with margins among the children of the receiver or of
// one of its ancestors, stacked above the branch that holds the receiver.
QAbstractButton* marginButtonFor(QWidget* receiver, const QPointF& global)
{
    QWidget* branch = nullptr; // the child of `ancestor` that holds the receiver
    for (QWidget* ancestor = receiver; ancestor; branch = ancestor, ancestor = ancestor->parentWidget()) {
        const QObjectList& children = ancestor->children();
        // Front to back: later children lie above earlier ones.
        for (qsizetype i = children.size() - 1; i >= 0; --i) {
            QObject* child = children.at(i);
            if (child == branch)
                break;
            auto* button = qobject_cast<QAbstractButton*>(child);
            if (!button || !EnlargedHitArea::of(button) || button->isWindow())
                continue;
            const QPointF local = button->mapFromGlobal(global);
            if (EnlargedHitArea::hitTest(button, local) == button)
                return button;
        }
        if (ancestor->isWindow())
            break;
    }
    return nullptr;
}

// Hands the presses that land in a button's margins to the button.
class Redirector : public QObject {
public:
    static Redirector& instance()
    {
        static Redirector* redirector = [] {
            auto* r = new Redirector;
            r->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(r);
            return r;
        }();
        return *redirector;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove
            && type != QEvent::MouseButtonRelease)
            return false;
        if (forwarding_ || !watched->isWidgetType())
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* receiver = static_cast<QWidget*>(watched);

        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            if (target_)
                return forward(mouse, type);
            QAbstractButton* button = marginButtonFor(receiver, mouse->globalPosition());
            if (!button)
                return false;
            target_ = button;
            return forward(mouse, QEvent::MouseButtonPress);
        }
        // The rest of that press, wherever Qt delivers it.
        if (!target_)
            return false;
        const bool handled = forward(mouse, type);
        if (type == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton) {
            target_ = nullptr;
        }
        return handled;
    }

private:
    Redirector() = default;

    bool forward(QMouseEvent* mouse, QEvent::Type type)
    {
        QPointer<QAbstractButton> button = target_;
        if (!button)
            return false;
        // A point within the margins counts as on the button: hand it over at
        // the nearest point inside, so that the button's own checks accept it.
        QPointF local = button->mapFromGlobal(mouse->globalPosition());
        if (EnlargedHitArea::enlargedRect(button).contains(local)) {
            const QRectF inside = QRectF(button->rect()).adjusted(0, 0, -1, -1);
            local.setX(std::clamp(local.x(), inside.left(), std::max(inside.left(), inside.right())));
            local.setY(std::clamp(local.y(), inside.top(), std::max(inside.top(), inside.bottom())));
        }
        QMouseEvent copy(type, local, button->mapToGlobal(local), mouse->button(), mouse->buttons(),
                         mouse->modifiers(), mouse->pointingDevice());
        forwarding_ = true;
        QCoreApplication::sendEvent(button, &copy);
        forwarding_ = false;
        return true;
    }

    QPointer<QAbstractButton> target_;
    bool forwarding_ = false;
};

} // namespace enlargedhitarea_detail

EnlargedHitArea::EnlargedHitArea(QAbstractButton* button)
    : QObject(button)
{
    setObjectName(QLatin1String(enlargedhitarea_detail::ObjectName));
}

void EnlargedHitArea::setMargins(QAbstractButton* button, const QMarginsF& margins)
{
    platform::assertMainThread();
    if (!button)
        return;
    auto* area = const_cast<EnlargedHitArea*>(of(button));
    if (!area)
        area = new EnlargedHitArea(button);
    area->margins_ = margins;
    enlargedhitarea_detail::Redirector::instance();
}

const EnlargedHitArea* EnlargedHitArea::of(const QAbstractButton* button)
{
    platform::assertMainThread();
    if (!button)
        return nullptr;
    return button->findChild<EnlargedHitArea*>(QLatin1String(enlargedhitarea_detail::ObjectName),
                                               Qt::FindDirectChildrenOnly);
}

QMarginsF EnlargedHitArea::margins() const
{
    platform::assertMainThread();
    return margins_;
}

QRectF EnlargedHitArea::enlargedRect(const QAbstractButton* button)
{
    platform::assertMainThread();
    if (!button)
        return {};
    const QRectF bounds(button->rect());
    const EnlargedHitArea* area = of(button);
    if (!area)
        return bounds;
    const QMarginsF m = area->margins_;
    return QRectF(bounds.x() - m.left(), bounds.y() - m.top(), bounds.width() + m.left() + m.right(),
                  bounds.height() + m.top() + m.bottom());
}

QWidget* EnlargedHitArea::hitTest(QAbstractButton* button, const QPointF& point)
{
    platform::assertMainThread();
    if (!button)
        return nullptr;
    const QRectF enlarged = enlargedRect(button);
    const QRectF bounds(button->rect());
    if (enlarged == bounds) {
        // The ordinary answer.
        if (!button->isVisible() || !bounds.contains(point))
            return nullptr;
        QWidget* child = button->childAt(point.toPoint());
        return child ? child : button;
    }
    // The margins never make a hidden or disabled button take a touch.
    if (!enlargedhitarea_detail::takesTouches(button))
        return nullptr;
    const bool inside = point.x() >= enlarged.left() && point.x() < enlarged.right() && point.y() >= enlarged.top()
        && point.y() < enlarged.bottom();
    return inside ? button : nullptr;
}
