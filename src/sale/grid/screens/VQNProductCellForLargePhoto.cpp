#include "sale/grid/screens/VQNProductCellForLargePhoto.h"

#include "catalog/VQProduct.h"
#include "foundation/text/VQInternationalControl.h"
#include "passes/VQLocalPassProductPromotion.h"
#include "sale/grid/screens/ProductPictureView.h"
#include "sale/grid/screens/VQOutOfStockView.h"
#include "ui/base/VQNCollectionViewCellDelegate.h"

#include <QLabel>
#include <QPushButton>

VQNProductCellForLargePhoto::VQNProductCellForLargePhoto(QWidget* parent)
    : ProductTile(Kind::LargePhoto, parent)
{
    bottomView = new QWidget(bgView);
    bottomView->setObjectName(QStringLiteral("bottomView"));
    soldOutView = new QWidget(bgView);
    soldOutView->setObjectName(QStringLiteral("soldOutView"));
    soldOutView->hide();
    soldOutLabel = new QLabel(soldOutView);
    soldOutLabel->setObjectName(QStringLiteral("soldOutLabel"));
    soldOutLabel->setAlignment(Qt::AlignCenter);
    addButton = new QPushButton(QStringLiteral("+"), bottomView);
    addButton->setObjectName(QStringLiteral("addButton"));
    addButton->hide();
    bottomView->lower();
}

void VQNProductCellForLargePhoto::awakeFromNib()
{
    ProductTile::awakeFromNib();
    connect(addButton, &QPushButton::clicked, this, [this] {
        if (VQNCollectionViewCellDelegate* target = delegate())
            target->actionForCollectionViewCell(this, QStringLiteral("useCoupon:"), product);
    });
}

void VQNProductCellForLargePhoto::localizationString()
{
    ProductTile::localizationString();
    soldOutLabel->setText(VQInternationalControl::localizedText(QStringLiteral("售罄")));
}

std::shared_ptr<VQObject> VQNProductCellForLargePhoto::shownEntry(const std::shared_ptr<VQObject>& entry) const
{
    if (const auto pass = std::dynamic_pointer_cast<VQLocalPassProductPromotion>(entry); pass && pass->product)
        return pass->product;
    return entry;
}

void VQNProductCellForLargePhoto::afterRefresh()
{
    soldOutView->hide();
    addButton->hide();
    localizationString();
}

void VQNProductCellForLargePhoto::placeParts()
{
    const int w = width();
    const int h = height();
    ProductTile::placeParts();
    imgaeView->setGeometry(0, 0, w, 158);
    if (outOfStockView)
        outOfStockView->setGeometry(0, 0, w, 158);
    soldOutView->setGeometry(0, 0, w, 158);
    soldOutLabel->setGeometry(soldOutView->rect());
    bottomView->setGeometry(0, 158, w, std::max(0, h - 158));
    addButton->setGeometry(w - 36, std::max(0, h - 158 - 34), 30, 30);
    nameLabel->setGeometry(8, 164, std::max(0, w - 40), std::max(0, h - 164 - 32));
    sellPriceLabel->setGeometry(8, std::max(0, h - 30), std::max(0, w - 48), 24);
    stockStatusImageView->setGeometry(w - 26, 164, 20, 20);
}
