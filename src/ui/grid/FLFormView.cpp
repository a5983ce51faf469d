#include "ui/grid/FLFormView.h"

#include "platform/uikit/ViewAnimation.h"
#include "reservations/screens/FLGridView.h"

#include <QPushButton>
#include <cmath>

namespace {

constexpr int ButtonWidth = 40;
constexpr int ButtonHeight = 70;

} // namespace

FLFormView::FLFormView(const QRect& frame, QWidget* parent)
    : platform::ui::ScrollView(parent)
    , contentGrid_(nullptr)
{
    setGeometry(frame);
    setBounces(false);
    setDelegate(this);
    QWidget* holder = platform::ui::ScrollView::contentView();
    // Added in this order: the frozen grids over the content, the corner over both.
    contentGrid_ = new FLGridView(holder);
    leftAnchorView = new FLGridView(holder);
    topAnchorView = new FLGridView(holder);
    leftTopAnchorView = new FLGridView(holder);
}

FLFormView::~FLFormView()
{
    setDelegate(nullptr);
}

double FLFormView::columnWidth(std::uint64_t column) const
{
    // The real column lines: the width list when there is one, else the two widths.
    if (!contentGrid_->columnWidthList.isEmpty())
        return float(contentGrid_->columnWidthList.value(qsizetype(column)));
    return column == 0 ? contentGrid_->firstColumnWidth : contentGrid_->otherColumnWidth;
}

void FLFormView::fillAnchor(FLGridView* anchor, std::uint64_t rows, std::uint64_t columns, bool wholeWidthList)
{
    FLGridView* content = contentGrid_;
    anchor->setNumberOfRow(rows);
    anchor->setNumberOfcolumn(columns);
    anchor->firstColumnWidth = content->firstColumnWidth;
    anchor->otherColumnWidth = content->otherColumnWidth;
    anchor->setMinHeight(content->minHeight());
    anchor->maxHeight = content->maxHeight;
    if (wholeWidthList)
        anchor->columnWidthList = content->columnWidthList;
    else if (!content->columnWidthList.isEmpty())
        anchor->columnWidthList = content->columnWidthList.mid(0, qsizetype(columns));
    anchor->removeAllItems();
    for (std::uint64_t r = 0; r < rows; ++r) {
        anchor->setHeight(content->heightAtRow(r), r);
        anchor->setRowItems(content->gridItemsAtRow(r, 0, columns), r);
    }
    anchor->calculateForDisplay();
    anchor->layoutLeftRightViews();
    anchor->sizeToFit();
}

void FLFormView::show()
{
    FLGridView* content = contentGrid_;
    content->calculateForDisplay();
    content->layoutLeftRightViews();
    content->sizeToFit();
    setContentSize(content->fittingSize());

    leftAnchorView->setVisible(leftAnchorColumn > 0);
    if (leftAnchorColumn > 0)
        fillAnchor(leftAnchorView, content->numberOfRow(), leftAnchorColumn, false);
    topAnchorView->setVisible(topAnchorRow > 0);
    if (topAnchorRow > 0)
        fillAnchor(topAnchorView, topAnchorRow, content->numberOfcolumn(), true);
    const bool corner = leftAnchorColumn > 0 || topAnchorRow > 0;
    leftTopAnchorView->setVisible(corner);
    if (corner)
        fillAnchor(leftTopAnchorView, topAnchorRow, leftAnchorColumn, false);
    for (FLGridView* grid : {content, leftAnchorView, topAnchorView, leftTopAnchorView})
        grid->update();

    if (showLeftRightScrollButton) {
        leftButton()->show();
        rightButton()->show();
    } else {
        if (leftButton_)
            leftButton_->hide();
        if (rightButton_)
            rightButton_->hide();
    }
    validateIsAtLeftOrRight();
}

QPushButton* FLFormView::makeButton(bool left)
{
    auto* button = new QPushButton(left ? QStringLiteral("‹") : QStringLiteral("›"), platform::ui::ScrollView::contentView());
    button->setObjectName(left ? QStringLiteral("list_btn_l") : QStringLiteral("list_btn_r"));
    const int x = left ? 0 : int(placeViewSize.width()) - ButtonWidth;
    button->setGeometry(x, height() / 2 - ButtonHeight / 2, ButtonWidth, ButtonHeight);
    connect(button, &QPushButton::clicked, this, [this, left] {
        const std::function<void()>& told = left ? leftBtnHandleBlock : rightBtnHandleBlock;
        if (told)
            told();
        scrollToNearestColumnLine(!left);
    });
    return button;
}

QPushButton* FLFormView::leftButton()
{
    if (!leftButton_)
        leftButton_ = makeButton(true);
    return leftButton_;
}

QPushButton* FLFormView::rightButton()
{
    if (!rightButton_)
        rightButton_ = makeButton(false);
    return rightButton_;
}

void FLFormView::setIsAtLeft(bool atLeft)
{
    isAtLeft_ = atLeft;
    if (showLeftRightScrollButton)
        leftButton()->setVisible(!(hideLeftButtonWhenCanNotScrollToLeft && atLeft));
}

void FLFormView::setIsAtRight(bool atRight)
{
    isAtRight_ = atRight;
    if (showLeftRightScrollButton)
        rightButton()->setVisible(!(hideRightButtonWhenCanNotScrollToRight && atRight));
}

void FLFormView::validateIsAtLeftOrRight()
{
    const double W = width();
    const double contentWidth = contentSize().width();
    const double x = contentOffset().x();
    if (contentWidth <= W) {
        setIsAtLeft(true);
        setIsAtRight(true);
    } else if (std::abs(x) < 0.5) {
        setIsAtLeft(true);
        setIsAtRight(false);
    } else {
        setIsAtLeft(false);
        setIsAtRight(std::abs(x + W - contentWidth) < 0.5);
    }
    if (leftButton_)
        leftButton_->raise();
}

void FLFormView::setContentOffset(const QPointF& offset, bool animated)
{
    platform::ui::ScrollView::setContentOffset(offset, animated);
    validateIsAtLeftOrRight();
}

void FLFormView::animateTo(const QPointF& target)
{
    if (snap_)
        snap_->stop();
    const QPointF from = contentOffset();
    snap_ = platform::ui::ViewAnimation::animate(this, SnapSeconds, [this, from, target](double t) {
        setContentOffset(from + (target - from) * t);
    });
}

void FLFormView::scrollToNearestColumnLine(bool toRight)
{
    const double W = width();
    const double x = contentOffset().x();
    const double y = contentOffset().y();
    const std::uint64_t columns = contentGrid_->numberOfcolumn();
    const double contentWidth = contentSize().width();
    if (toRight) {
        if (std::abs(x + W - contentWidth) < 0.5)
            return;
        double line = 0;
        for (std::uint64_t i = 0; i < columns; ++i) {
            line += columnWidth(i);
            if (line - x - W >= 0.5) {
                animateTo(QPointF(line - W, y));
                return;
            }
        }
        return;
    }
    if (std::abs(x) < 0.5)
        return;
    double frozen = 0;
    for (std::uint64_t i = 0; i < leftAnchorColumn; ++i)
        frozen += columnWidth(i);
    // The lines from the right end leftwards, each where it really lies.
    double line = contentWidth;
    for (std::uint64_t i = columns; i-- > 1;) {
        line -= columnWidth(i);
        if (x + frozen - line >= 0.5) {
            animateTo(QPointF(line - frozen, y));
            return;
        }
    }
    animateTo(QPointF(0, y));
}

void FLFormView::scrollViewWillBeginDragging(platform::ui::ScrollView*)
{
    scrollContext.lastContentOffset = contentOffset();
}

void FLFormView::scrollViewDidScroll(platform::ui::ScrollView*)
{
    validateIsAtLeftOrRight();
    const QPointF position = contentOffset();
    const QPointF last = scrollContext.lastContentOffset;
    const double dx = std::abs(position.x() - last.x());
    const double dy = std::abs(position.y() - last.y());
    if (dx >= dy) {
        scrollContext.isHorzontalScroll = true;
        scrollContext.isForward = position.x() > last.x();
        platform::ui::ScrollView::setContentOffset(QPointF(position.x(), last.y()));
        const double x = contentOffset().x();
        for (FLGridView* grid : {leftAnchorView, leftTopAnchorView})
            grid->move(int(std::lround(x)), grid->y());
    } else {
        scrollContext.isHorzontalScroll = false;
        scrollContext.isForward = position.y() > last.y();
        platform::ui::ScrollView::setContentOffset(QPointF(last.x(), position.y()));
        const double top = contentOffset().y();
        for (FLGridView* grid : {topAnchorView, leftTopAnchorView})
            grid->move(grid->x(), int(std::lround(top)));
    }
    scrollContext.lastContentOffset = contentOffset();
    if (showLeftRightScrollButton) {
        const QPointF now = contentOffset();
        QPushButton* left = leftButton();
        QPushButton* right = rightButton();
        left->show();
        right->show();
        const int buttonY = int(now.y() + height() / 2.0 - left->height() / 2.0);
        left->move(int(now.x()), buttonY);
        right->move(int(now.x() + width() - right->width()), buttonY);
        left->raise();
        right->raise();
    } else {
        if (leftButton_)
            leftButton_->hide();
        if (rightButton_)
            rightButton_->hide();
    }
}

void FLFormView::scrollViewDidEndDragging(platform::ui::ScrollView*, bool willDecelerate)
{
    if (scrollToNearestColumnLineWhenDidEndDecelerating && !willDecelerate && scrollContext.isHorzontalScroll)
        scrollToNearestColumnLine(scrollContext.isForward);
}

void FLFormView::scrollViewDidEndDecelerating(platform::ui::ScrollView*)
{
    if (scrollToNearestColumnLineWhenDidEndDecelerating && scrollContext.isHorzontalScroll)
        scrollToNearestColumnLine(scrollContext.isForward);
}
