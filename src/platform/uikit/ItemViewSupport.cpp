#include "platform/uikit/ItemViewSupport.h"

#include <QColor>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>
#include <algorithm>

namespace platform::ui {

QWidget* solidColorView(const QColor& color)
{
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
    return view;
}

void runLayoutPasses(bool& inLayout, bool& again, const std::function<void()>& pass)
{
    if (inLayout) {
        again = true;
        return;
    }
    inLayout = true;
    for (int round = 0; round < 4; ++round) {
        again = false;
        pass();
        if (!again)
            break;
    }
    inLayout = false;
}

QList<IndexPath> SelectionSet::sorted() const
{
    QList<IndexPath> paths(paths_.cbegin(), paths_.cend());
    std::sort(paths.begin(), paths.end());
    return paths;
}

void SelectionSet::clear(const Paint& paint)
{
    for (const IndexPath& path : std::as_const(paths_))
        paint(path, false);
    paths_.clear();
}

void SelectionSet::select(const IndexPath& path, bool multiple, const Paint& paint)
{
    if (!multiple) {
        for (const IndexPath& p : std::as_const(paths_)) {
            if (p != path)
                paint(p, false);
        }
        paths_.clear();
    }
    paths_.insert(path);
    paint(path, true);
}

void SelectionSet::deselect(const IndexPath& path, const Paint& paint)
{
    if (paths_.remove(path))
        paint(path, false);
}

QPointF scrollOffsetForFrame(const QRectF& frame, const QSizeF& visible, QPointF offset, ScrollAlignment vertical,
                             ScrollAlignment horizontal)
{
    switch (vertical) {
    case ScrollAlignment::Keep:
        break;
    case ScrollAlignment::Start:
        offset.setY(frame.top());
        break;
    case ScrollAlignment::Center:
        offset.setY(frame.center().y() - visible.height() / 2);
        break;
    case ScrollAlignment::End:
        offset.setY(frame.bottom() - visible.height());
        break;
    }
    switch (horizontal) {
    case ScrollAlignment::Keep:
        break;
    case ScrollAlignment::Start:
        offset.setX(frame.left());
        break;
    case ScrollAlignment::Center:
        offset.setX(frame.center().x() - visible.width() / 2);
        break;
    case ScrollAlignment::End:
        offset.setX(frame.right() - visible.width());
        break;
    }
    return offset;
}

void CellBackgrounds::setBackground(QWidget* cell, QWidget* view)
{
    if (view == background_)
        return;
    delete background_.data();
    background_ = view;
    if (view) {
        view->setParent(cell);
        view->setGeometry(cell->rect());
        view->lower();
        view->show();
    }
}

bool CellBackgrounds::setSelectedBackground(QWidget* cell, QWidget* view)
{
    if (view == selectedBackground_)
        return false;
    delete selectedBackground_.data();
    selectedBackground_ = view;
    if (view) {
        view->setParent(cell);
        view->setGeometry(cell->rect());
        view->lower();
        if (background_)
            background_->lower();
    }
    return true;
}

void CellBackgrounds::layout(const QRect& rect)
{
    if (background_)
        background_->setGeometry(rect);
    if (selectedBackground_)
        selectedBackground_->setGeometry(rect);
}

void CellBackgrounds::showSelected(bool shown)
{
    if (selectedBackground_)
        selectedBackground_->setVisible(shown);
}

bool acceptLeftButton(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return false;
    }
    event->accept();
    return true;
}

} // namespace platform::ui
