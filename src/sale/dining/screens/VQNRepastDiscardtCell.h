#pragma once

#include "platform/uikit/TableViewCell.h"

#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class VQObject;

// One row of the dining cart in transfer-in, goods-ordering, discard and
// purchasing mode, in its least form: product name, quantity and a delete
// button. Main thread only.
class VQNRepastDiscardtCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    static constexpr char kReuseIdentifier[] = "VQNRepastDiscardtCellID";
    using DeleteBlock = std::function<void(const std::shared_ptr<VQObject>& row)>;

    explicit VQNRepastDiscardtCell(QWidget* parent = nullptr);
    ~VQNRepastDiscardtCell() override;

    void awakeFromNib() override;
    // A transfer-in, goods-ordering or discard line; anything else shows empty columns.
    void refreshUI(const std::shared_ptr<VQObject>& row);

    std::shared_ptr<VQObject> obj;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> quantityLabel;
    QPointer<QPushButton> deleteButton;
    DeleteBlock delShoppingCartForNOSaleMode;

    void layoutSubviews() override;
};
