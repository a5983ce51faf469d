#include "sale/detail/screens/VQNProductDetailView.h"

#include "catalog/VQProduct.h"
#include "sale/cart/VQNItem.h"
#include "sale/order/VQOrderManager.h"

#include <QLabel>
#include <QPushButton>

#include <utility>

VQNProductDetailView::VQNProductDetailView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VQNProductDetailView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#VQNProductDetailView { background: white; }"));
    cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setGeometry(20, 10, 80, 40);
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        if (cancelBlock)
            cancelBlock();
    });
}

VQNProductDetailView::~VQNProductDetailView() = default;

void VQNProductDetailView::initViewWithNItem(std::shared_ptr<VQNItem> item, std::shared_ptr<VQOrderManager> orderManager,
                                             std::int64_t productDetailEntranceType)
{
    item_ = std::move(item);
    orderManager_ = std::move(orderManager);
    entranceType_ = productDetailEntranceType;
    auto* name = new QLabel(item_ && item_->product ? item_->product->name : QString(), this);
    name->setObjectName(QStringLiteral("nameLabel"));
    name->setGeometry(20, 60, 400, 40);
}
