#pragma once

#include "platform/uikit/TableViewCell.h"

#include <QPointer>

#include <cstdint>
#include <memory>

class QLabel;
class VQItem;

// One member line of a combo group in the dining cart's grouped list: name,
// quantity and remarks, no buttons. The texts are made in the background from
// a copy of the line and applied only while the row still shows that line,
// so a reused row never takes the texts of its previous line. The view model
// gives the row 38 points, 65 with a remark. Main thread only.
class VQNShoppingCartSaleNewCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    static constexpr char kReuseIdentifier[] = "VQNShoppingCartSaleNewCellID";

    explicit VQNShoppingCartSaleNewCell(QWidget* parent = nullptr);
    ~VQNShoppingCartSaleNewCell() override;

    void setSelected(bool selected, bool animated) override;
    void refreshUIWithItem(const std::shared_ptr<VQItem>& item);

    QPointer<QLabel> productNameLabel;
    QPointer<QLabel> quantityLabel;
    QPointer<QLabel> remarksLabel;
    QPointer<QWidget> remarksView;
    QPointer<QWidget> lineView;

    // Tests: whether a background step is still to be applied.
    bool hasPendingRefresh() const { return pending_ > 0; }

    void layoutSubviews() override;

private:
    std::weak_ptr<VQItem> shown_;
    std::uint64_t generation_ = 0;
    int pending_ = 0;
};
