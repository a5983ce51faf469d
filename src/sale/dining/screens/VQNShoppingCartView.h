#pragma once

#include "platform/uikit/TableViewDataSource.h"
#include "platform/uikit/TableViewDelegate.h"
#include "sale/cartpanel/screens/VQNShoppingCartSaleCellNewHeaderView.h"
#include "sale/dining/screens/VQNShoppingCartBeautyCell.h"
#include "sale/dining/screens/VQNShoppingCartSaleCell.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class VQNNotificationCenterView;
class VQNRepastShoppingCartViewModel;
class VQNTableView;

namespace platform::ui {
class Control;
}

// The cart panel of the dining sale screen: the cart table from the top, and
// below it the sale area (clear, park, fetch with its badge, member bar and
// coupons, totals, tax and service fee, pay) or the no-sale area (confirm and
// the buttons of each stock mode). A passive view: it shows the observable
// properties of its view model and hands every action, table question, cell
// edit and swipe back to it. Button taps and table refreshes are coalesced
// by 0.1 s on the platform clock. Main thread only.
class VQNShoppingCartView : public QWidget,
                            public platform::ui::TableViewDataSource,
                            public platform::ui::TableViewDelegate,
                            private VQNShoppingCartSaleCellDelegate,
                            private VQNShoppingCartBeautyCellDelegate,
                            private VQNShoppingCartSaleCellNewHeaderViewDelegate {
    Q_OBJECT
public:
    explicit VQNShoppingCartView(QWidget* parent = nullptr);
    ~VQNShoppingCartView() override;

    virtual void awakeFromNib() {}
    // Once per panel: keeps the view model, runs its initData, then initUI and initBind.
    void initViewWithViewModel(std::shared_ptr<VQNRepastShoppingCartViewModel> viewModel);
    void initUI();
    void initTableView();
    void buttonSizeToFit();
    void setMainColor();
    void initBind();
    // Place the sale or no-sale area on the panel's bottom edge, on the next
    // turn of the main queue.
    void modifySaleViewHeight(double height);
    void modifyNoSaleViewHeight(double height);
    void refreshOrderCount(std::int64_t count);

    void clearForSale();
    void hangOrderForSale();
    void fetchOrderForSale();
    void chooseMember();
    void coupon();
    void receipt();
    void okForNOSaleMode();
    void clearForFlowIn();
    void clearForPurchasing();
    void clearForBooking();
    void clearForAuditStock();
    void clearForCountStock();
    void clearForDiscard();
    void printLabelForPurchasingView();
    void fullRecoveryForAuditStock();
    // Opens the message-centre popup under the message button, or closes it.
    void message();
    void popupNotificationCenterViewWithMessageButtonCenterX(double centerX);
    void dismissNotificationCenterView();

    // The swipe on a row: every row can be deleted, under the title "删除".
    bool canEditRowAtIndexPath(const platform::ui::IndexPath&) const { return true; }
    QString titleForDeleteConfirmationButton() const;
    void commitEditingStyle(const platform::ui::IndexPath& path);

    // Table data source and delegate: the view model's answers.
    int numberOfSectionsInTableView(platform::ui::TableView*) override;
    int numberOfRowsInSection(platform::ui::TableView*, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& path) override;
    std::optional<qreal> heightForRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath& path) override;
    std::optional<qreal> heightForHeaderInSection(platform::ui::TableView*, int section) override;
    std::optional<qreal> heightForFooterInSection(platform::ui::TableView*, int section) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView*, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView*, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& path) override;
    // The table's swipe: the operations above.
    bool canEditRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath& path) override;
    QString titleForDeleteConfirmationButtonForRowAtIndexPath(platform::ui::TableView*,
                                                              const platform::ui::IndexPath&) override;
    void commitEditingStyle(platform::ui::TableView*, platform::ui::TableViewCellEditingStyle style,
                            const platform::ui::IndexPath& path) override;

    std::shared_ptr<VQNRepastShoppingCartViewModel> viewModel;
    QPointer<VQNNotificationCenterView> notificationCenterView;
    QList<QPushButton*> buttons;

    QPointer<QWidget> topView;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> quantityLabel;
    QPointer<QLabel> subTotalLabel;
    QPointer<VQNTableView> tableView;
    QPointer<QWidget> saleView;
    QPointer<QWidget> hangOrderControlView;
    QPointer<QPushButton> clearForHangOrderButton;
    QPointer<QPushButton> hangOrderForHangOrderButton;
    QPointer<QWidget> fetchOrderControlView;
    QPointer<QPushButton> fetchOrderButton;
    QPointer<QPushButton> fetchCountDot;
    QPointer<platform::ui::Control> chooseMemberView;
    QPointer<QLabel> chooseMemberLabel;
    QPointer<QPushButton> chooseMemberButton;
    QPointer<platform::ui::Control> memberView;
    QPointer<QPushButton> memberButton;
    QPointer<QLabel> memberNameLabel;
    QPointer<QLabel> memberPointLabel;
    QPointer<QLabel> memberBalanceLabel;
    QPointer<QLabel> memberCurrPointLabel;
    QPointer<QLabel> couponQuantityLabel;
    QPointer<QPushButton> couponButton;
    QPointer<QWidget> totalView;
    QPointer<QLabel> totalQuantityLabelForTotalView;
    QPointer<QLabel> totalAmountLabelForTotalView;
    QPointer<QLabel> totalDiscountLabelForTotalView;
    QPointer<QWidget> taxFeeAndServiceFeeView;
    QPointer<QLabel> taxFeeAndServiceFeeLabel;
    QPointer<QWidget> receiptView;
    QPointer<QPushButton> receiptButton;
    QPointer<QLabel> totalAmountLabelForReceiptView;
    QPointer<QWidget> bottomViewForNOSaleMode;
    QPointer<QWidget> okView;
    QPointer<QPushButton> okButtonForNOSaleMode;
    QPointer<QLabel> okTitleForNOSaleModeLabel;
    QPointer<QLabel> okForNOSaleModeLabel;
    QPointer<QWidget> flowInView;
    QPointer<QWidget> totalViewForFlowInView;
    QPointer<QLabel> totalAmountLabelForFlowInView;
    QPointer<QPushButton> clearButtonForFlowInView;
    QPointer<QWidget> purchasingView;
    QPointer<platform::ui::Control> printLabelViewForPurchasingView;
    QPointer<QLabel> printLabelLabelForPurchasingView;
    QPointer<QPushButton> clearButtonForPurchasingView;
    QPointer<QWidget> bookingView;
    QPointer<QWidget> totalViewForBookingView;
    QPointer<QLabel> totalAmountLabelForBookingView;
    QPointer<QPushButton> clearButtonForBookingView;
    QPointer<QWidget> auditStockView;
    QPointer<QPushButton> clearButtonForAuditStock;
    QPointer<QPushButton> fullRecoveryButtonForAuditStock;
    QPointer<QWidget> countStockView;
    QPointer<QPushButton> clearButtonForCountStock;
    QPointer<QWidget> discardView;
    QPointer<QPushButton> clearButtonForDiscard;

    // The name of the coupon button's image as last applied.
    QString couponButtonImageName() const { return couponImage_; }
    // Tests and benchmarks: reloads of the table so far.
    int tableReloadCount() const { return reloads_; }
    // Reloads the table and shows its last rows when they overflow.
    void reloadTableAndScrollToEnd();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void editItemForNShoppingCartSaleCell(const std::shared_ptr<VQItem>& item, std::int64_t editType) override;
    void editItemForNShoppingCartBeautyCell(const std::shared_ptr<VQItem>& item, std::int64_t editType) override;
    bool respondsToChangeGuiderShowState() const override { return true; }
    void changeGuiderShowState() override;
    void editItemForShoppingCartSaleCellNewHeaderViewForItem(const std::shared_ptr<VQItem>& item,
                                                             std::int64_t editType) override;
    void editItemForShoppingCartSaleCellNewHeaderViewForCombo(const std::shared_ptr<VQNLockPromotionComboGroup>& combo,
                                                              std::int64_t editType) override;

    void buildSaleArea();
    void buildNoSaleArea();
    // A touch-up-inside on the control runs the action once, 0.1 s after the
    // last touch of a burst, while the panel lives.
    void onThrottledTap(QPushButton* button, void (VQNShoppingCartView::*action)());
    void layOutTable();
    void layOutSaleArea();
    void layOutNoSaleArea();

    double tableHeight_ = 0;
    double saleHeight_ = 0;
    double noSaleHeight_ = 0;
    QString couponImage_;
    int reloads_ = 0;
};
