#pragma once

#include "platform/uikit/TableViewDataSource.h"
#include "platform/uikit/TableViewDelegate.h"
#include "platform/uikit/ViewController.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class VQNLocalCoupon;
class VQNTableView;

// The small list of the coupons chosen for the sale, under the pay screen's
// coupon field: one row per code with its use count. Every change goes into
// the chosen coupons at once and then reruns the promotions through
// rerunPromotionBlock. The pay screen creates, places and closes it. Main thread only.
class VQNCouponsOnPayController : public platform::ui::ViewController,
                                  public platform::ui::TableViewDataSource,
                                  public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int Width = 340;
    static constexpr int Height = 200;

    explicit VQNCouponsOnPayController(QObject* parent = nullptr);
    ~VQNCouponsOnPayController() override;

    void setRerunPromotionBlock(std::function<void()> block) { rerunPromotionBlock = std::move(block); }
    // Takes the chosen coupons afresh and redraws.
    void reloadDataAndRefreshUI();
    VQNTableView* tableView();

    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& path) override;
    std::optional<qreal> heightForRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath&) override;

    QList<std::shared_ptr<VQNLocalCoupon>> coupons;
    std::function<void()> rerunPromotionBlock;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void couponLeft(const std::shared_ptr<VQNLocalCoupon>& coupon);
    void countChanged(const std::shared_ptr<VQNLocalCoupon>& coupon);
    QPointer<VQNTableView> tableView_;
};
