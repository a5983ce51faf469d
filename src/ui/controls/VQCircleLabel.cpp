#include "ui/controls/VQCircleLabel.h"

#include "core/screens/ViewHelpers.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

VQCircleLabel::VQCircleLabel(const QRect& frame, QWidget* parent)
    : QWidget(parent)
{
    setGeometry(frame);
    const QColor red(255, 94, 97);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, red);
    setPalette(p);
    foundation::modifyBorderWithColor(this, red, 1, 10);
}

void VQCircleLabel::createQuantityLabel()
{
    auto* label = new QLabel(this);
    label->setGeometry(0, 0, 20, 20);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(15);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    foundation::customAdjustsFontSizeToFitWidth(label);
    label->show();
    textLabel_ = label;
}

void VQCircleLabel::setText(const QString& text)
{
    if (textLabel_)
        textLabel_->setText(text);
}
