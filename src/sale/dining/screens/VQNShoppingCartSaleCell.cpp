#include "sale/dining/screens/VQNShoppingCartSaleCell.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductServiceControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/foundation/NotificationCenter.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/cartpanel/CartPanelTexts.h"
#include "sale/cartpanel/screens/CartBadgeLabel.h"
#include "sale/dining/screens/DiningCellSupport.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

VQNShoppingCartSaleCell::VQNShoppingCartSaleCell(QWidget* parent)
    : platform::ui::TableViewCell(Style::Default, QString::fromLatin1(kReuseIdentifier), parent)
{
    using diningcells::label;
    resize(400, 60);
    auto* badge = new QWidget(this);
    badge->setObjectName(QStringLiteral("promotionImageView"));
    badge->setStyleSheet(QStringLiteral("background-color: #FF6A3C;"));
    promotionImageView = badge;
    auto* badgeText = new CartBadgeLabel(badge);
    badgeText->setObjectName(QStringLiteral("promotionLabel"));
    promotionLabel = badgeText;
    nameLabel = label(this, "nameLabel", Qt::AlignLeft | Qt::AlignVCenter);
    quantityLabel = label(this, "quantityLabel", Qt::AlignCenter);
    amountLabel = label(this, "amountLabel", Qt::AlignRight | Qt::AlignVCenter);
    extend1Label = label(this, "extend1Label", Qt::AlignLeft | Qt::AlignVCenter);
    extend2Label = label(this, "extend2Label", Qt::AlignLeft | Qt::AlignVCenter);
    editButton = diningcells::button(this, "editButton");
    for (QLabel* l : {extend1Label.data(), extend2Label.data()})
        l->setStyleSheet(QStringLiteral("color: #999999;"));
    layoutSubviews();
}

VQNShoppingCartSaleCell::~VQNShoppingCartSaleCell() = default;

void VQNShoppingCartSaleCell::awakeFromNib()
{
    platform::ui::TableViewCell::awakeFromNib();
    if (auto* badge = dynamic_cast<CartBadgeLabel*>(promotionLabel.data()))
        badge->setRotation(-45);
    connect(editButton, &QPushButton::clicked, this, [this] { editTapped(); });
    localization();
    platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(ChangeLanguageNotification), nullptr, [this](const platform::Notification&) { localization(); },
        this);
}

void VQNShoppingCartSaleCell::setSelected(bool selected, bool animated)
{
    platform::ui::TableViewCell::setSelected(selected, animated);
}

void VQNShoppingCartSaleCell::localization()
{
    promotionLabel->setText(VQInternationalControl::localizedText(QStringLiteral("折")));
}

void VQNShoppingCartSaleCell::refreshUI(const std::shared_ptr<VQItem>& line)
{
    item = line;
    extend1Label->hide();
    extend2Label->hide();
    promotionImageView->hide();
    if (!line)
        return;

    const bool deletes = line->quantity <= 1;
    editImageName_ = deletes ? QStringLiteral("n_delete_for_shopping_cart.png")
                             : QStringLiteral("n_decrease_for_shopping_cart.png");
    editButton->setIcon(QIcon(QStringLiteral(":/images/") + editImageName_));
    editButton->setToolTip(editImageName_);
    shoppingCartCellEditType = deletes ? 0 : 1;

    const std::shared_ptr<VQProduct> product = line->product();
    const QString attributes = product ? VQNProductAssist::getProductAttributesWithProduct(*product) : QString();
    const QString remarks = VQNItemAssist::getRemarkStringFromItem(*line);
    int height = 60;
    if (!remarks.isEmpty() && !attributes.isEmpty()) {
        height = 110;
        extend1Label->setText(remarks);
        extend2Label->setText(attributes);
        extend1Label->show();
        extend2Label->show();
    } else if (!remarks.isEmpty() || !attributes.isEmpty()) {
        height = 85;
        extend1Label->setText(remarks.isEmpty() ? attributes : remarks);
        extend1Label->show();
    }
    resize(width(), height);

    nameLabel->setText(diningcells::lineName(product.get()));
    quantityLabel->setText(VQProductServiceControl::loadProductQuantity(*line));
    amountLabel->setText(cartpanel::decimalText(line->netAmount));
    promotionImageView->setVisible(line->isPromotion());
    layoutSubviews();
    diningcells::drawBorderLine(this, lineViewSet);
}

void VQNShoppingCartSaleCell::editTapped()
{
    // The request carries the line and type shown at the moment of the tap.
    if (delegate && item)
        delegate->editItemForNShoppingCartSaleCell(item, shoppingCartCellEditType);
}

void VQNShoppingCartSaleCell::layoutSubviews()
{
    platform::ui::TableViewCell::layoutSubviews();
    const int w = width();
    const int button = 44;
    promotionImageView->setGeometry(0, 0, 28, 28);
    promotionLabel->setGeometry(0, 0, 22, 22);
    nameLabel->setGeometry(14, 8, std::max(0, w * 45 / 100 - 14), 44);
    quantityLabel->setGeometry(w * 45 / 100, 8, w * 15 / 100, 44);
    amountLabel->setGeometry(w * 60 / 100, 8, std::max(0, w * 40 / 100 - button - 10), 44);
    extend1Label->setGeometry(14, 52, std::max(0, w - button - 24), 24);
    extend2Label->setGeometry(14, 77, std::max(0, w - button - 24), 24);
    // The button stays centred on the row's height.
    editButton->setGeometry(w - button - 4, (height() - button) / 2, button, button);
}
