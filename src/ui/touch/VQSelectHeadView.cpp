#include "ui/touch/VQSelectHeadView.h"

#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/ViewTag.h"

#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

namespace {

void paintHeadPart(QWidget* view, const QColor& color)
{
    view->setAutoFillBackground(true);
    QPalette p = view->palette();
    p.setColor(QPalette::Window, color);
    view->setPalette(p);
}

constexpr int TabTop = 20;
constexpr int TabWidth = 100;
constexpr int TabHeight = 30;

} // namespace

VQSelectHeadView::VQSelectHeadView(const QStringList& titles, std::function<void(int index)> clickBlock,
                                   QWidget* parent)
    : QWidget(parent)
    , titleList(titles)
    , cilckBlock(std::move(clickBlock))
{
    initUI();
}

VQSelectHeadView::~VQSelectHeadView() = default;

void VQSelectHeadView::initUI()
{
    for (int i = 0; i < titleList.size(); ++i) {
        auto* button = new QPushButton(this);
        platform::ui::setViewTag(button, TagBase + i);
        button->setFlat(true);
        button->setText(VQInternationalControl::localizedText(titleList[i]));
        button->setStyleSheet(QStringLiteral("QPushButton { color: black; border: none; }"));
        button->setGeometry(i * TabWidth, TabTop, TabWidth, TabHeight);
        connect(button, &QPushButton::pressed, this, [this, button] { action(button); });
    }
    lineView = new QWidget(this);
    paintHeadPart(lineView, Qt::red);
    // Without tabs there is nothing to mark.
    lineView->setVisible(!titleList.isEmpty());
    bottomLineView = new QWidget(this);
    paintHeadPart(bottomLineView, Qt::lightGray);
    layoutLines();
}

QPushButton* VQSelectHeadView::tabButton(int index) const
{
    if (index < 0)
        return nullptr;
    return qobject_cast<QPushButton*>(platform::ui::viewWithTag(const_cast<VQSelectHeadView*>(this), TagBase + index));
}

void VQSelectHeadView::action(QPushButton* button)
{
    const int index = platform::ui::viewTag(button) - TagBase;
    chosen_ = index;
    layoutLines();
    if (cilckBlock)
        cilckBlock(index);
}

void VQSelectHeadView::layoutLines()
{
    if (const QPushButton* tab = tabButton(chosen_ < 0 ? 0 : chosen_)) {
        const QRect t = tab->geometry();
        if (chosen_ < 0)
            lineView->setGeometry(t.center().x() - 20 + 1, t.bottom() + 1 - 5, 40, 5);
        else
            lineView->setGeometry(t.center().x() - 25 + 1, t.bottom() + 1, 50, 5);
    }
    bottomLineView->setGeometry(20, height() - 2, std::max(0, width() - 40), 2);
}

void VQSelectHeadView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutLines();
}
