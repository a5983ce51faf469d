#pragma once

#include <QString>
#include <memory>

class VQNCollectionViewCell;
class VQObject;

// Receives what a grid tile's inner controls ask for (a photo, a detail
// button): the object concerned and, in the second form, the name of the
// operation the screen is to run (for example "verifyCoupon:").
class VQNCollectionViewCellDelegate {
public:
    virtual ~VQNCollectionViewCellDelegate() = default;
    virtual void actionForCollectionViewCell(VQNCollectionViewCell* cell, const std::shared_ptr<VQObject>& data) = 0;
    virtual void actionForCollectionViewCell(VQNCollectionViewCell* cell, const QString& selectorName,
                                             const std::shared_ptr<VQObject>& data) = 0;
};
