#include "reservations/screens/VQNTimeView.h"

#include "foundation/images/ColorHelpers.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

namespace {
constexpr int LabelOverhang = 10;
}

VQNTimeView::VQNTimeView(const QRectF& frame, const QString& title, QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect rect = frame.toRect();
    setGeometry(rect.x(), rect.y(), rect.width(), rect.height() + LabelOverhang);
    QLabel* label = timeLabel();
    label->setText(title);
    label->setGeometry(12, rect.height() - LabelOverhang, rect.width() - 12, 20);
}

VQNTimeView::~VQNTimeView() = default;

QLabel* VQNTimeView::timeLabel()
{
    if (!timeLabel_) {
        timeLabel_ = new QLabel(this);
        QFont font = timeLabel_->font();
        font.setPixelSize(14);
        timeLabel_->setFont(font);
        QPalette palette = timeLabel_->palette();
        palette.setColor(QPalette::WindowText, foundation::colorWithHexString(QStringLiteral("666666"), 1));
        timeLabel_->setPalette(palette);
    }
    return timeLabel_;
}
