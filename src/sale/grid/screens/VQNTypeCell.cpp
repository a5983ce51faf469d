#include "sale/grid/screens/VQNTypeCell.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQType.h"
#include "catalog/VQTypeDao.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQNConfigControl.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace vqntypecell_detail {

void paintBackground(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// A plus sign for the tile that adds a category.
QPixmap addPicture()
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 8), QPointF(24, 40));
    p.drawLine(QPointF(8, 24), QPointF(40, 24));
    return pixmap;
}

} // namespace vqntypecell_detail

namespace tcd = vqntypecell_detail;

VQNTypeCell::VQNTypeCell(QWidget* parent)
    : VQNCollectionViewCell(parent)
{
    nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setAlignment(Qt::AlignCenter);
    nameLabel->setWordWrap(true);
    ellipsisLabel = new QLabel(QStringLiteral("•••"), this);
    ellipsisLabel->setObjectName(QStringLiteral("ellipsisLabel"));
    ellipsisLabel->setAlignment(Qt::AlignCenter);
    ellipsisLabel->hide();
    addImageView = new QLabel(this);
    addImageView->setObjectName(QStringLiteral("addImageView"));
    addImageView->setScaledContents(true);
    addImageView->setPixmap(tcd::addPicture());
    addImageView->hide();
}

void VQNTypeCell::awakeFromNib()
{
    VQNCollectionViewCell::awakeFromNib();
    auto* selected = new QWidget;
    tcd::paintBackground(selected, QColor::fromRgbF(1, 1, 1, 0.8f));
    setSelectedBackgroundView(selected);
    selectedBackground_ = selected;
    beauty_ = VQNTradeVersionControl::isArtTrainVersionOrBeautyVersion();
    didSelectLabelColor = VQNConfigControl::mainColor();
    didDeselectLabelColor = Qt::white;
    if (beauty_) {
        tcd::paintBackground(this, Qt::white);
        setStyleSheet(QStringLiteral("VQNTypeCell { border: 1px solid rgba(0, 0, 0, 13); }"));
        deselectBeautyColor = QColor::fromRgbF(0, 0, 0, 0.8f);
        selectBeautyColor = QColor(0xFF, 0xFF, 0xFF);
    } else {
        tcd::paintBackground(this, VQNConfigControl::mainColor());
    }
    QFont font = nameLabel->font();
    font.setPointSizeF(beauty_ ? 12 : 18);
    nameLabel->setFont(font);
    ellipsisLabel->setFont(font);
}

void VQNTypeCell::setLabelColor(const QColor& colour)
{
    for (QLabel* label : {nameLabel.data(), ellipsisLabel.data()}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
}

void VQNTypeCell::setSelectedBackgroundColor(const QColor& colour)
{
    if (selectedBackground_)
        tcd::paintBackground(selectedBackground_, colour);
}

void VQNTypeCell::applySelectionLook(bool selected)
{
    if (!beauty_) {
        setLabelColor(selected ? didSelectLabelColor : didDeselectLabelColor);
        return;
    }
    if (selected) {
        setSelectedBackgroundColor(didSelectLabelColor);
        setLabelColor(selectBeautyColor);
    } else {
        setLabelColor(deselectBeautyColor);
    }
}

void VQNTypeCell::refreshUI(const std::shared_ptr<VQObject>& model, qint64 index)
{
    VQNCollectionViewCell::refreshUI(model, index);
    selectedIndex = index;
    type = std::dynamic_pointer_cast<VQType>(model);
    if (type && type->uid != 0) {
        setSelectedBackgroundColor(QColor::fromRgbF(1, 1, 1, 0.8f));
        addImageView->hide();
        nameLabel->show();
        ellipsisLabel->show();
        nameLabel->setText(type->name);
        refreshSecondTypeUI();
    } else {
        setSelectedBackgroundColor(VQNConfigControl::mainColor());
        addImageView->show();
        nameLabel->hide();
        ellipsisLabel->hide();
    }
    applySelectionLook(isSelected());
    layoutSubviews();
    update();
}

void VQNTypeCell::didSelectItem(const platform::ui::IndexPath&)
{
    if (beauty_) {
        setSelectedBackgroundColor(didSelectLabelColor);
        setLabelColor(selectBeautyColor);
    } else {
        setLabelColor(didSelectLabelColor);
    }
}

void VQNTypeCell::didDeselectItem(const platform::ui::IndexPath&)
{
    if (beauty_) {
        setSelectedBackgroundColor(didDeselectLabelColor);
        setLabelColor(deselectBeautyColor);
    } else {
        setLabelColor(didDeselectLabelColor);
    }
}

void VQNTypeCell::refreshSecondTypeUI()
{
    const bool offered = type && VQOptionDao::isDisplaySecondProductType() && VQTypeDao::hasSecondTypesByUid(type->uid);
    ellipsisLabel->setVisible(offered);
}

void VQNTypeCell::layoutSubviews()
{
    VQNCollectionViewCell::layoutSubviews();
    const int w = width();
    const int h = height();
    const QRect ellipsis((w - 42) / 2, h - 4 - 8, 42, 8);
    ellipsisLabel->setGeometry(ellipsis);
    nameLabel->setGeometry(0, 0, w, std::max(0, ellipsis.top() + 8));
    addImageView->setGeometry((w - 24) / 2, (h - 24) / 2, 24, 24);
}
