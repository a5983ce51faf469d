#pragma once

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>


class VQNItem;
class VQOrderManager;

// The cart-line detail popup as far as the sale screens open it: it keeps the
// working copy, the order engine and the entrance type it was opened with and
// shows the product's name. Editing the line in it is not built yet; its only
// button cancels. okBlock is what the finished popup raises with the edited
// copy, the entrance type and whether the discount was changed.
class VQNProductDetailView : public QWidget {
    Q_OBJECT
public:
    using OkBlock = std::function<void(const std::shared_ptr<VQNItem>& item, std::int64_t productDetailEntranceType,
                                       bool isManualDiscount)>;

    explicit VQNProductDetailView(QWidget* parent = nullptr);
    ~VQNProductDetailView() override;

    void initViewWithNItem(std::shared_ptr<VQNItem> item, std::shared_ptr<VQOrderManager> orderManager,
                           std::int64_t productDetailEntranceType);

    std::int64_t modeStatus = 0;
    bool isFromComboProduct = false;
    OkBlock okBlock;
    std::function<void()> cancelBlock;

    std::shared_ptr<VQNItem> item() const { return item_; }
    std::shared_ptr<VQOrderManager> orderManager() const { return orderManager_; }
    std::int64_t productDetailEntranceType() const { return entranceType_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    std::shared_ptr<VQNItem> item_;
    std::shared_ptr<VQOrderManager> orderManager_;
    std::int64_t entranceType_ = 0;
    QPointer<QPushButton> cancelButton_;
};
