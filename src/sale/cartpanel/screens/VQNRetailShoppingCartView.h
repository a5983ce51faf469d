#pragma once

#include "platform/uikit/IndexPath.h"
#include "platform/uikit/TableViewDataSource.h"
#include "platform/uikit/TableViewDelegate.h"
#include "ui/keypads/VQNSmallDigitalKeyboardViewDelegate.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class RetailCartListAdapter;
class VQNDigitalKeyboardControl;
class VQNNotificationCenterView;
class VQNRetailShoppingCartViewModel;
class VQNSearchView;
class VQNTableView;
class VQTextField;

namespace platform::ui {
class Control;
class ImageView;
class TableView;
} // namespace platform::ui

// The cart side of the retail sale screen: a top bar with the scan button,
// the search field and the member (sale, refund) or purchasing area; the
// lines of the working mode under their column header; a bottom bar with the
// totals, the clear button and the pay / next button. It also hosts the
// small number pad of a line's quantity field and the message-centre popup.
// A passive view: table questions go to its view model, taps become one
// view-model operation each, and everything shown is bound to view-model
// properties. Every block it hands out holds it weakly. Main thread only.
class VQNRetailShoppingCartView : public QWidget,
                                  public platform::ui::TableViewDataSource,
                                  public platform::ui::TableViewDelegate,
                                  public VQNSmallDigitalKeyboardViewDelegate {
    Q_OBJECT
public:
    // The height the panel has from its interface file.
    static constexpr int kNibHeight = 688;
    // Rows whose top lies lower than this get the number pad above them.
    static constexpr double kKeyboardAboveRowY = 338;

    explicit VQNRetailShoppingCartView(QWidget* parent = nullptr);
    ~VQNRetailShoppingCartView() override;
    virtual void awakeFromNib() {}

    // Once, right after creation: starts and binds the view model.
    void initViewWithViewModel(std::shared_ptr<VQNRetailShoppingCartViewModel> viewModel);
    void localization();
    void search(const QString& text);
    void clearSearchTextField();
    void searchViewBecomeFirstResponder();
    void customResignFirstResponder();
    void resetShoppingCarCellIndexPathTag();

    // Buttons.
    void scan();
    void clear();
    void ok();
    void coupon();
    void chooseMember();
    void printLabelForPurchasingView();

    // Totals geometry, applied on the next turn of the main queue.
    void modifyTotalViewWidth(double width);
    void modifyTotalViewXPos(double x);

    // Number pad beside a quantity field.
    void addSmallDigitalKeyboardToTextField(VQTextField* textField, const platform::ui::IndexPath& indexPath);
    void removeSmallDigitalKeyboard();
    void okOnSmallDigitalKeyboardView() override;
    void willTransitionToSize(const QSize& size);

    // Message-centre popup.
    void message();
    void popupNotificationCenterViewWithMessageButtonCenterX(double centerX);
    void dismissNotificationCenterView();

    // Table: the view model's answers.
    int numberOfSectionsInTableView(platform::ui::TableView*) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& path) override;
    std::optional<qreal> heightForRowAtIndexPath(platform::ui::TableView* tableView,
                                                 const platform::ui::IndexPath& path) override;
    std::optional<qreal> heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& path) override;
    bool canEditRowAtIndexPath(const platform::ui::IndexPath&) const { return true; }
    using platform::ui::TableViewDataSource::canEditRowAtIndexPath;
    QString titleForDeleteConfirmationButton() const;

    std::shared_ptr<VQNRetailShoppingCartViewModel> viewModel;
    std::shared_ptr<VQNDigitalKeyboardControl> digitalKeyboardControl;
    QPointer<VQNNotificationCenterView> notificationCenterView;
    QPointer<VQNSearchView> searchView;

    // Outlets.
    QPointer<QWidget> topView;
    QPointer<QPushButton> scanButton;
    QPointer<QWidget> memberBgView;
    QPointer<platform::ui::Control> chooseMemberView;
    QPointer<QLabel> chooseMemberLabel;
    QPointer<QPushButton> chooseMemberButton;
    QPointer<platform::ui::Control> memberView;
    QPointer<QPushButton> memberButton;
    QPointer<QLabel> memberNameLabel;
    QPointer<QLabel> memberPointLabel;
    QPointer<QLabel> memberBalanceLabel;
    QPointer<QPushButton> couponButton;
    QPointer<platform::ui::ImageView> couponButtonImageView;
    QPointer<QLabel> couponQuantityLabel;
    QPointer<QWidget> noSaleBgView;
    QPointer<platform::ui::Control> printLabelBgView;
    QPointer<QPushButton> printLabelButton;
    QPointer<platform::ui::ImageView> printLabelImageView;
    QPointer<QLabel> printLabelLabel;
    QPointer<VQNTableView> tableView;
    QPointer<QWidget> bottomView;
    QPointer<QWidget> totalView;
    QPointer<QLabel> quantityTitleLabel;
    QPointer<QLabel> quantityLabel;
    QPointer<QLabel> amountTitleLabel;
    QPointer<QLabel> amountLabel;
    QPointer<QLabel> promotionTitleLabel;
    QPointer<QLabel> promotionLabel;
    QPointer<QWidget> taxFeeView;
    QPointer<QLabel> taxFeeTitleLabel;
    QPointer<QLabel> taxFeeLabel;
    QPointer<QWidget> serviceFeeView;
    QPointer<QLabel> serviceFeeTitleLabel;
    QPointer<QLabel> serviceFeeLabel;
    QPointer<QWidget> totalViewForNoSale;
    QPointer<QLabel> amountTitleLabelForNoSale;
    QPointer<QLabel> amountLabelForNoSale;
    QPointer<QWidget> clearView;
    QPointer<QPushButton> clearButton;
    QPointer<QLabel> clearLabel;
    QPointer<QWidget> receiptView;
    QPointer<QPushButton> receiptButton;
    QPointer<QLabel> receiptTitleLabel;
    QPointer<QLabel> receiptLabel;

    // The name of the coupon picture as last applied.
    QString couponButtonImageName() const { return couponImage_; }
    // Tests: reloads of the table so far.
    int tableReloadCount() const { return reloads_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUI();
    void initSearchView();
    void initBind();
    void layoutSubviews();
    void reloadTable();

    // The table's data source and delegate.
    std::unique_ptr<RetailCartListAdapter> listAdapter_;
    QString couponImage_;
    int reloads_ = 0;
};
