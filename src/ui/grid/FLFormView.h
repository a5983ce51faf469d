#pragma once

#include "platform/uikit/ScrollView.h"
#include "platform/uikit/ScrollViewDelegate.h"

#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <cstdint>
#include <functional>
#include <memory>

class FLGridView;
class QPushButton;

namespace platform::ui {
class ViewAnimation;
}

// The state of one scroll movement of the grid form view.
struct kFLFormViewScrollContext {
    QPointF lastContentOffset;
    bool isHorzontalScroll = false;
    bool isForward = false;
};

// A grid larger than the screen that scrolls like a spreadsheet with frozen
// panes: the first columns and rows can stay at the left and top edges while
// the rest scrolls under them. A movement goes along one axis at a time, and
// a horizontal drag comes to rest with a column line on an edge of the view.
// Two optional buttons at the middle of the left and right edges step a
// column. The owner fills contentView() and calls show() after every change.
class FLFormView : public platform::ui::ScrollView, public platform::ui::ScrollViewDelegate {
    Q_OBJECT
public:
    static constexpr double SnapSeconds = 0.15;

    explicit FLFormView(const QRect& frame, QWidget* parent = nullptr);
    ~FLFormView() override;

    // The whole grid, for the owner to fill (not the scroll view's content holder).
    FLGridView* contentView() const { return contentGrid_; }
    FLGridView* leftAnchorView = nullptr;
    FLGridView* topAnchorView = nullptr;
    FLGridView* leftTopAnchorView = nullptr;

    std::uint64_t leftAnchorColumn = 0;
    std::uint64_t topAnchorRow = 0;
    bool showLeftRightScrollButton = true;
    bool hideLeftButtonWhenCanNotScrollToLeft = false;
    bool hideRightButtonWhenCanNotScrollToRight = false;
    bool scrollToNearestColumnLineWhenDidEndDecelerating = true;
    std::function<void()> leftBtnHandleBlock;
    std::function<void()> rightBtnHandleBlock;
    QSizeF placeViewSize;
    kFLFormViewScrollContext scrollContext;

    bool isAtLeft() const { return isAtLeft_; }
    bool isAtRight() const { return isAtRight_; }
    void setIsAtLeft(bool atLeft);
    void setIsAtRight(bool atRight);

    QPushButton* leftButton();
    QPushButton* rightButton();

    void show();
    void scrollToNearestColumnLine(bool toRight);
    void validateIsAtLeftOrRight();
    // Every move made in code passes here, so the end flags follow it.
    void setContentOffset(const QPointF& offset, bool animated = false);

    void scrollViewWillBeginDragging(platform::ui::ScrollView* view) override;
    void scrollViewDidScroll(platform::ui::ScrollView* view) override;
    void scrollViewDidEndDragging(platform::ui::ScrollView* view, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(platform::ui::ScrollView* view) override;

private:
    void fillAnchor(FLGridView* anchor, std::uint64_t rows, std::uint64_t columns, bool wholeWidthList);
    double columnWidth(std::uint64_t column) const;
    QPushButton* makeButton(bool left);
    void animateTo(const QPointF& target);

    FLGridView* contentGrid_;
    QPointer<QPushButton> leftButton_;
    QPointer<QPushButton> rightButton_;
    bool isAtLeft_ = false;
    bool isAtRight_ = false;
    std::shared_ptr<platform::ui::ViewAnimation> snap_;
};
