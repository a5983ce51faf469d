#pragma once

#include "platform/uikit/IndexPath.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace platform::ui {

class CollectionView;
struct CollectionViewLayoutAttributes;

// A view that a collection view places for one of its elements (a cell, a
// section header or footer) and reuses for another element once this one
// leaves the screen. Main thread only.
class CollectionReusableView : public QWidget {
    Q_OBJECT
public:
    explicit CollectionReusableView(QWidget* parent = nullptr);
    ~CollectionReusableView() override;

    // Set by the collection view from the identifier it was dequeued with.
    QString reuseIdentifier() const;

    // The step after building from an interface file; the default does nothing.
    virtual void awakeFromNib();
    // Called before the view is handed out again; the default does nothing.
    virtual void prepareForReuse();
    // The collection view places the view by these; the default takes the frame.
    virtual void applyLayoutAttributes(const CollectionViewLayoutAttributes& attributes);

    // Lays out the subviews; called after each change of size and on request.
    virtual void layoutSubviews();
    void setNeedsLayout();
    void layoutIfNeeded();

    // The collection view the view is placed in, if any.
    CollectionView* owningCollectionView() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class CollectionView;
    QString reuseIdentifier_;
    QPointer<CollectionView> collectionView_;
    bool layoutPending_ = false;
};

} // namespace platform::ui
