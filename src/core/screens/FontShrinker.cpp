#include "core/screens/FontShrinker.h"

#include <QEvent>
#include <QFontMetricsF>

#include <algorithm>

namespace fontshrinker_detail {

constexpr char ObjectName[] = "ledrix_font_shrinker";

} // namespace fontshrinker_detail

FontShrinker::FontShrinker(QWidget* control, Rule rule, TextSource text, WidthSource width)
    : QObject(control)
    , control_(control)
    , rule_(rule)
    , text_(std::move(text))
    , width_(std::move(width))
    , designed_(control->font())
{
    setObjectName(QLatin1String(fontshrinker_detail::ObjectName));
    control->installEventFilter(this);
}

FontShrinker* FontShrinker::attach(QWidget* control, Rule rule, TextSource text, WidthSource width)
{
    if (!control)
        return nullptr;
    FontShrinker* shrinker = of(control);
    if (shrinker) {
        shrinker->rule_ = rule;
        shrinker->text_ = std::move(text);
        shrinker->width_ = std::move(width);
    } else {
        shrinker = new FontShrinker(control, rule, std::move(text), std::move(width));
    }
    shrinker->update();
    return shrinker;
}

FontShrinker* FontShrinker::of(const QWidget* control)
{
    if (!control)
        return nullptr;
    return control->findChild<FontShrinker*>(QLatin1String(fontshrinker_detail::ObjectName),
                                             Qt::FindDirectChildrenOnly);
}

QFont FontShrinker::designedFont() const
{
    return designed_;
}

double FontShrinker::fittedSize(double designed, double textWidth, double available, Rule rule)
{
    if (designed <= 0 || textWidth <= available || textWidth <= 0)
        return designed;
    const double floor = std::max(designed * rule.minimumScale, rule.minimumPointSize);
    const double fitted = designed * std::max(available, 0.0) / textWidth;
    return std::min(designed, std::max(fitted, floor));
}

void FontShrinker::update()
{
    if (!control_ || applying_)
        return;
    const QString text = text_ ? text_() : QString();
    const double available = width_ ? width_() : control_->width();
    const double textWidth = QFontMetricsF(designed_).horizontalAdvance(text);
    QFont font = designed_;
    // Fonts given in pixels shrink in pixels (the minimum size then counts in
    // pixels too), the others in points.
    if (designed_.pixelSize() > 0) {
        const double size = fittedSize(designed_.pixelSize(), textWidth, available, rule_);
        font.setPixelSize(std::max(1, static_cast<int>(size)));
    } else {
        font.setPointSizeF(fittedSize(designed_.pointSizeF(), textWidth, available, rule_));
    }
    if (font == control_->font())
        return;
    applying_ = true;
    control_->setFont(font);
    applying_ = false;
}

bool FontShrinker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == control_) {
        switch (event->type()) {
        case QEvent::FontChange:
            // A font the owner sets is the new designed font.
            if (!applying_) {
                designed_ = control_->font();
                QMetaObject::invokeMethod(this, &FontShrinker::update, Qt::QueuedConnection);
            }
            break;
        case QEvent::Resize:
        case QEvent::Show:
            update();
            break;
        case QEvent::Paint:
            // Labels and buttons say nothing when their text changes: check before drawing.
            update();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
