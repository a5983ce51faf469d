#pragma once

#include "platform/uikit/IndexPath.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class VQNCollectionView;
class VQType;

// The popup under a first-level category tile that offers its second-level
// categories: a grid of at most five columns, fitted to its content up to
// 400 points high (it scrolls beyond), with an arrow on top pointing at the
// tile. The screen creates one per opening and places it; the popup reports
// a chosen tile and the size it needs. Main thread.
class VQNSecondLevelTypeView : public QWidget {
    Q_OBJECT
public:
    using OkBlock = std::function<void(const platform::ui::IndexPath&)>;
    using LayoutCompletionBlock = std::function<void(qreal width, qreal height)>;

    static constexpr int kMaxColumns = 5;
    static constexpr int kMaxRows = 5;
    static constexpr qreal kMaxGridHeight = 400;

    explicit VQNSecondLevelTypeView(QWidget* parent = nullptr);

    void refreshUIWithTypes(const QList<std::shared_ptr<VQType>>& types, const QSizeF& superCellSize,
                            LayoutCompletionBlock layoutCompletionBlock, OkBlock okBlock);
    // In the popup's coordinates; the arrow's vertical position stays.
    void setUpArrowImageViewCenterX(qreal centerX);

    QList<std::shared_ptr<VQType>> types;
    QSizeF superCellSize;
    qint64 row = 0;
    qint64 rank = 0;
    QRectF collectionViewFrame;
    QPointer<VQNCollectionView> productTypesCollectionView;
    QPointer<QLabel> upArrowImageView;
    qreal upArrowImageViewHeight = 12;
    OkBlock okBlock;
    LayoutCompletionBlock layoutCompletionBlock;

private:
    void initCollectionView();
    void initProductTypeView();
    void refreshProductTypeView();
    void computeSize();

    // Holds the grid below the arrow: a child cannot draw above its parent's
    // top edge, so the arrow takes the popup's top strip.
    QPointer<QWidget> contentView_;
};
