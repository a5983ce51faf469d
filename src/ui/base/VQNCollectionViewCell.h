#pragma once

#include "platform/uikit/CollectionViewCell.h"

#include <QPointer>
#include <memory>

class VQNCollectionViewCellDelegate;
class VQObject;

namespace platform::ui {
class CollectionView;
}

// Base of the grid tiles: the collection wrapper hands it its model through
// refreshUI() and tells it about selection and highlight; the tile reports
// taps on its inner controls to its delegate (the wrapper).
class VQNCollectionViewCell : public platform::ui::CollectionViewCell {
    Q_OBJECT
public:
    explicit VQNCollectionViewCell(QWidget* parent = nullptr);
    ~VQNCollectionViewCell() override;

    // Held weakly: forgotten when a QObject delegate is destroyed.
    VQNCollectionViewCellDelegate* delegate() const;
    void setDelegate(VQNCollectionViewCellDelegate* delegate);
    platform::ui::CollectionView* collectonView() const;
    void setCollectonView(platform::ui::CollectionView* collectionView);

    // The model shown; any model object.
    std::shared_ptr<VQObject> data() const;
    void setData(const std::shared_ptr<VQObject>& data);

    void awakeFromNib() override;
    // Stores the model; subclasses show it.
    virtual void refreshUI(const std::shared_ptr<VQObject>& model, qint64 selectedIndex);
    virtual void refreshHeaderView(const std::shared_ptr<VQObject>& section, qint64 selectedIndex);
    virtual void didSelectItem(const platform::ui::IndexPath& indexPath);
    virtual void didDeselectItem(const platform::ui::IndexPath& indexPath);
    virtual void didHighlightItem(const platform::ui::IndexPath& indexPath);
    virtual void didUnhighlightItem(const platform::ui::IndexPath& indexPath);

private:
    VQNCollectionViewCellDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateObject_;
    bool delegateIsObject_ = false;
    QPointer<platform::ui::CollectionView> collectonView_;
    std::shared_ptr<VQObject> data_;
};
