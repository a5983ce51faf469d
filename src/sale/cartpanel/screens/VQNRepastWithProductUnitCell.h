#pragma once

#include "platform/uikit/TableViewCell.h"

#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class VQObject;

// One row of the dining cart in stock-count and sold-out estimate mode: the
// product, its book stock (hidden as "***" from a cashier without the right
// to see stock figures), the entered quantity with its unit, and a delete
// button. Main thread only.
class VQNRepastWithProductUnitCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    using DeleteBlock = std::function<void(const std::shared_ptr<VQObject>& row)>;

    explicit VQNRepastWithProductUnitCell(QWidget* parent = nullptr);
    ~VQNRepastWithProductUnitCell() override;

    void awakeFromNib() override;
    void setSelected(bool selected, bool animated) override;
    // Shows a stock-count line or a sold-out estimate record; anything else
    // shows empty columns.
    void refreshUI(const std::shared_ptr<VQObject>& row);

    std::shared_ptr<VQObject> obj;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> extended1Label;
    QPointer<QLabel> extended2Label;
    QPointer<QPushButton> deleteButton;
    DeleteBlock delShoppingCartForNOSaleMode;

    void layoutSubviews() override;
};
