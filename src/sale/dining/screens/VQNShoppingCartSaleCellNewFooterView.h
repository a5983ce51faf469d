#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class VQObject;

// The subtotal under a section of the dining cart's grouped list:
// "小计:￥62". A line's subtotal is its net amount; a combo group's is its
// price times the times taken plus its members' attribute surcharges. The
// sum is made in the background from a copy and applied only for the latest
// datum. At the 1-point height of a plain line the label is hidden. Main
// thread only.
class VQNShoppingCartSaleCellNewFooterView : public QWidget {
    Q_OBJECT
public:
    static constexpr char kReuseIdentifier[] = "VQNShoppingCartSaleCellNewFooterViewID";

    explicit VQNShoppingCartSaleCellNewFooterView(QWidget* parent = nullptr);
    ~VQNShoppingCartSaleCellNewFooterView() override;

    virtual void awakeFromNib() {}
    // A VQItem or a VQNLockPromotionComboGroup; anything else sums to 0.
    void refreshUI(const std::shared_ptr<VQObject>& datum);

    QPointer<QLabel> totalAmountLabel;

    // Tests: whether a background step is still to be applied.
    bool hasPendingRefresh() const { return pending_ > 0; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::uint64_t generation_ = 0;
    int pending_ = 0;
};
