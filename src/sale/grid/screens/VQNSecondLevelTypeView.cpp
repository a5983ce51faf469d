#include "sale/grid/screens/VQNSecondLevelTypeView.h"

#include "catalog/VQType.h"
#include "platform/uikit/CollectionView.h"
#include "platform/uikit/EdgeInsets.h"
#include "sale/grid/screens/VQNSecondLevelTypeCell.h"
#include "ui/base/VQNCollectionView.h"
#include "ui/base/VQNCollectionViewFlowLayout.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace vqnsecondleveltypeview_detail {

constexpr qreal kInset = 16;
constexpr qreal kSpacing = 8;

QPixmap arrowPicture(int height)
{
    QPixmap pixmap(":/images/n_upward_arrow.png");
    if (!pixmap.isNull())
        return pixmap;
    QPixmap drawn(height * 2, height);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF2, 0xF0));
    p.drawPolygon(QPolygonF({QPointF(0, height), QPointF(height, 0), QPointF(height * 2, height)}));
    return drawn;
}

} // namespace vqnsecondleveltypeview_detail

namespace sltv = vqnsecondleveltypeview_detail;

VQNSecondLevelTypeView::VQNSecondLevelTypeView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("secondLevelTypeView"));
    upArrowImageView = new QLabel(this);
    upArrowImageView->setObjectName(QStringLiteral("upArrowImageView"));
    upArrowImageView->setScaledContents(true);
    upArrowImageView->setPixmap(sltv::arrowPicture(static_cast<int>(upArrowImageViewHeight)));
    upArrowImageView->setGeometry(0, 0, static_cast<int>(upArrowImageViewHeight * 2),
                                  static_cast<int>(upArrowImageViewHeight));
    contentView_ = new QWidget(this);
    contentView_->setObjectName(QStringLiteral("secondLevelTypeContent"));
}

void VQNSecondLevelTypeView::refreshUIWithTypes(const QList<std::shared_ptr<VQType>>& list, const QSizeF& size,
                                                LayoutCompletionBlock layoutBlock, OkBlock chosenBlock)
{
    types = list;
    superCellSize = size;
    layoutCompletionBlock = std::move(layoutBlock);
    okBlock = std::move(chosenBlock);
    initCollectionView();
    initProductTypeView();
    refreshProductTypeView();
}

void VQNSecondLevelTypeView::initCollectionView()
{
    if (productTypesCollectionView)
        delete productTypesCollectionView.data();
    const QRect frame(0, 0, qRound(superCellSize.width()), qRound(superCellSize.height()));
    auto* grid = new VQNCollectionView(frame, contentView_);
    grid->setObjectName(QStringLiteral("productTypesCollectionView"));
    grid->setAutoFitContentSize(true);
    grid->setMaxHeight(kMaxGridHeight);
    grid->setCellClass<VQNSecondLevelTypeCell>();
    grid->setCellReuseIdentifier(QStringLiteral("%1ID").arg(QStringLiteral("VQNSecondLevelTypeCell")));
    auto layout = std::make_shared<VQNCollectionViewFlowLayout>();
    layout->setCustomizeLayout(true);
    const platform::ui::EdgeInsets insets{sltv::kInset, sltv::kInset, sltv::kInset, sltv::kInset};
    layout->setSectionInset(insets);
    layout->setItemSize(superCellSize);
    layout->setMinimumLineSpacing(sltv::kSpacing);
    layout->setMinimumInteritemSpacing(sltv::kSpacing);
    grid->setFlowLayout(layout);
    grid->setItemEdgeInsets(insets);
    grid->setAutoFillBackground(true);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xF2, 0xF0));
    grid->setPalette(palette);
    productTypesCollectionView = grid;
}

void VQNSecondLevelTypeView::initProductTypeView()
{
    QPointer<VQNSecondLevelTypeView> self(this);
    productTypesCollectionView->didSelectCompletionBlock = [self](VQNCollectionView*, const platform::ui::IndexPath& path) {
        if (self && self->okBlock)
            self->okBlock(path);
    };
    productTypesCollectionView->flowLayoutCompletionBlock = [self](bool, QSizeF fitted) {
        if (!self || !self->layoutCompletionBlock)
            return;
        self->layoutCompletionBlock(self->collectionViewFrame.width() + 32,
                                    fitted.height() + self->upArrowImageViewHeight + 36);
    };
}

void VQNSecondLevelTypeView::computeSize()
{
    const qint64 n = types.size();
    rank = n >= kMaxColumns ? kMaxColumns : n;
    row = std::min<qint64>((n + kMaxColumns - 1) / kMaxColumns, kMaxRows);
    const qreal gridWidth = rank * superCellSize.width() + std::max<qint64>(rank - 1, 0) * sltv::kSpacing + 32;
    collectionViewFrame = QRectF(50, upArrowImageViewHeight, gridWidth, row * superCellSize.height());
}

void VQNSecondLevelTypeView::refreshProductTypeView()
{
    computeSize();
    const qreal gridWidth = collectionViewFrame.width();
    const qreal gridHeight = collectionViewFrame.height();
    setGeometry(0, 0, qRound(132 + gridWidth), qRound(150 + gridHeight));
    const QRect arrow = upArrowImageView->geometry();
    upArrowImageView->setGeometry(arrow.x(), 0, arrow.width(), qRound(upArrowImageViewHeight));
    contentView_->setGeometry(0, qRound(upArrowImageViewHeight), width(), std::max(0, height() - arrow.height()));
    productTypesCollectionView->setMaxWidth(gridWidth);
    productTypesCollectionView->setGeometry(16, 16, qRound(gridWidth), qRound(gridHeight + 10));
    QList<std::shared_ptr<VQObject>> models;
    for (const auto& type : types)
        models << type;
    productTypesCollectionView->setModelList(models);
    productTypesCollectionView->setupCollectionView();
    // The list paints its own background: it takes the grid's colour.
    if (QWidget* list = productTypesCollectionView->collectonView()) {
        list->setAutoFillBackground(true);
        list->setPalette(productTypesCollectionView->palette());
    }
    productTypesCollectionView->show();
    productTypesCollectionView->reloadData();
}

void VQNSecondLevelTypeView::setUpArrowImageViewCenterX(qreal centerX)
{
    QRect arrow = upArrowImageView->geometry();
    arrow.moveLeft(qRound(centerX - arrow.width() / 2.0));
    upArrowImageView->setGeometry(arrow);
}
