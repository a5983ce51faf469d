#include "ui/pickers/MHSelectPickerView.h"

#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/DatePicker.h"

#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

MHSelectPickerView::MHSelectPickerView(qreal separatorHeight, QWidget* parent)
    : QWidget(parent)
    , cancleBtn(new QPushButton(this))
    , confirmBtn(new QPushButton(this))
    , datePicker(new platform::ui::DatePicker(this))
    , lineHeight(separatorHeight)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    cancleBtn->setText(VQInternationalControl::localizedText(QStringLiteral("取消")));
    confirmBtn->setText(VQInternationalControl::localizedText(QStringLiteral("确定")));
    for (QPushButton* button : {cancleBtn.data(), confirmBtn.data()}) {
        button->setFlat(true);
        button->setStyleSheet(QStringLiteral("QPushButton { color: #0099CC; font-size: 17px; border: none; }"));
    }
}

MHSelectPickerView::~MHSelectPickerView() = default;

void MHSelectPickerView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    cancleBtn->setGeometry(0, 0, w / 2, ButtonBarHeight);
    confirmBtn->setGeometry(w / 2 + 1, 0, w - w / 2 - 1, ButtonBarHeight);
    datePicker->setGeometry(0, ButtonBarHeight + 1, w, std::max(0, height() - ButtonBarHeight - 1));
}

void MHSelectPickerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor line(0xDD, 0xDD, 0xDD);
    painter.fillRect(QRectF(0, ButtonBarHeight, width(), lineHeight), line);
    painter.fillRect(QRectF(width() / 2.0, 8, lineWidth, ButtonBarHeight - 16), line);
}
