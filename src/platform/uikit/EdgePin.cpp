#include "platform/uikit/EdgePin.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace edgepin_detail {

constexpr char PinName[] = "ledrix_edge_pin";

class EdgePinObject : public QObject {
public:
    EdgePinObject(QWidget* view, QWidget* to)
        : QObject(view)
        , view_(view)
        , to_(to)
    {
        setObjectName(QLatin1String(PinName));
        to->installEventFilter(this);
        if (QWidget* parent = view->parentWidget(); parent && parent != to)
            parent->installEventFilter(this);
        apply();
    }

    void apply()
    {
        if (!view_ || !to_)
            return;
        QWidget* parent = view_->parentWidget();
        if (!parent)
            return;
        const QPoint origin = parent == to_ ? QPoint() : parent->mapFrom(to_, QPoint());
        view_->setGeometry(QRect(origin, to_->size()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
            if (watched == to_ || (view_ && watched == view_->parentWidget()))
                apply();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> view_;
    QPointer<QWidget> to_;
};

} // namespace edgepin_detail

namespace platform::ui {

void unpinEdges(QWidget* view)
{
    if (!view)
        return;
    qDeleteAll(view->findChildren<QObject*>(QLatin1String(edgepin_detail::PinName), Qt::FindDirectChildrenOnly));
}

void pinEdges(QWidget* view, QWidget* to)
{
    if (!view || !to || !view->parentWidget() || !to->isAncestorOf(view))
        return;
    unpinEdges(view);
    new edgepin_detail::EdgePinObject(view, to);
}

} // namespace platform::ui
