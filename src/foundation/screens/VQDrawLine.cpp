#include "foundation/screens/VQDrawLine.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace drawline_detail {

// One line: it follows the target's size through the target's resize events.
class HairlineView : public QWidget {
public:
    HairlineView(QWidget* target, unsigned bit, const QMarginsF& insets, const QColor& color, int width)
        : QWidget(target)
        , bit_(bit)
        , insets_(insets)
        , color_(color)
        , width_(width)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        target->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            place();
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), color_);
    }

private:
    void place()
    {
        const QSize size = parentWidget()->size();
        const int top = int(std::lround(insets_.top()));
        const int left = int(std::lround(insets_.left()));
        const int bottom = size.height() - int(std::lround(insets_.bottom()));
        const int right = size.width() - int(std::lround(insets_.right()));
        QRect frame;
        switch (bit_) {
        case VQDrawLineDirectionTop:
            frame = QRect(left, top, right - left, width_);
            break;
        case VQDrawLineDirectionLeft:
            frame = QRect(left, top, width_, bottom - top);
            break;
        case VQDrawLineDirectionBottom:
            frame = QRect(left, bottom - width_, right - left, width_);
            break;
        case VQDrawLineDirectionRight:
            frame = QRect(right - width_, top, width_, bottom - top);
            break;
        case VQDrawLineDirectionCenterVertical:
            frame = QRect((size.width() - width_) / 2, 0, width_, size.height());
            break;
        case VQDrawLineDirectionCenterHorizontal:
            frame = QRect(0, (size.height() - width_) / 2, size.width(), width_);
            break;
        default:
            break;
        }
        // Insets larger than the view leave an empty line rather than a flipped one.
        setGeometry(frame.x(), frame.y(), std::max(0, frame.width()), std::max(0, frame.height()));
    }

    unsigned bit_;
    QMarginsF insets_;
    QColor color_;
    int width_;
};

int pixelWidth(double lineWidth)
{
    if (!(lineWidth > 0))
        return 0;
    return std::max(1, int(std::lround(std::min(lineWidth, 1e6))));
}

} // namespace drawline_detail

QSet<QWidget*> VQDrawLine::drawLineToView(QWidget* view, unsigned direction, const QMarginsF& edgeInset,
                                          const QColor& color, double lineWidth)
{
    QSet<QWidget*> lines;
    if (!view)
        return lines;
    static constexpr unsigned bits[] = {
        VQDrawLineDirectionTop,    VQDrawLineDirectionLeft,           VQDrawLineDirectionBottom,
        VQDrawLineDirectionRight,  VQDrawLineDirectionCenterVertical, VQDrawLineDirectionCenterHorizontal,
    };
    const int width = drawline_detail::pixelWidth(lineWidth);
    for (const unsigned bit : bits) {
        if (!(direction & bit))
            continue;
        auto* line = new drawline_detail::HairlineView(view, bit, edgeInset, color, width);
        line->raise();
        line->show();
        lines.insert(line);
    }
    return lines;
}

QSet<QWidget*> VQDrawLine::drawLineToView(QWidget* view, unsigned direction, const QColor& color, double lineWidth)
{
    return drawLineToView(view, direction, QMarginsF(), color, lineWidth);
}
