#include "sale/grid/screens/VQNSecondLevelTypeTextView.h"

#include <QLabel>
#include <QResizeEvent>

VQNSecondLevelTypeTextView::VQNSecondLevelTypeTextView(QWidget* parent)
    : QWidget(parent)
{
    nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void VQNSecondLevelTypeTextView::setDisplayText(const QString& text)
{
    nameLabel->setText(text);
}

void VQNSecondLevelTypeTextView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    nameLabel->setGeometry(rect().adjusted(12, 0, -12, 0));
}
