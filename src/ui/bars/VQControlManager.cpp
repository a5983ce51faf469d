#include "ui/bars/VQControlManager.h"

#include "core/screens/ViewHelpers.h"
#include "ui/controls/VQLabel.h"

#include <QLabel>
#include <QPalette>

namespace {

void style(QLabel* label, const QRect& frame, const QString& text, const QColor& color, const QFont& font,
           Qt::Alignment alignment)
{
    label->setGeometry(frame);
    label->setText(text);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
}

} // namespace

QLabel* VQControlManager::createLabel(const QRect& frame, const QString& text)
{
    auto* label = new QLabel;
    QFont font = label->font();
    font.setPixelSize(13);
    style(label, frame, text, label->palette().color(QPalette::WindowText), font, Qt::AlignLeft);
    return label;
}

QLabel* VQControlManager::createLabel(const QRect& frame, const QString& text, const QColor& textColor,
                                      const QFont& font, Qt::Alignment textAlignment)
{
    auto* label = new QLabel;
    style(label, frame, text, textColor, font, textAlignment);
    foundation::customAdjustsFontSizeToFitWidth(label);
    return label;
}

VQLabel* VQControlManager::createVQLabel(const QRect& frame, const QString& text, const QColor& textColor,
                                         const QFont& font, Qt::Alignment textAlignment)
{
    auto* label = new VQLabel;
    style(label, frame, text, textColor, font, textAlignment);
    return label;
}
