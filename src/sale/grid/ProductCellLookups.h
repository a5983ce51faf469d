#pragma once

#include "catalog/VQPhotoDao.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <mutex>

class VQProduct;

// The catalogue reads that the tiles of one refresh of the product grid and
// their out-of-stock rules have in common: the variants of one SPU, the
// products sharing a barcode prefix and the pictures of a barcode. Each key is
// read once per object; concurrent askers of the same key wait for the one
// read. Any thread.
class ProductCellLookups {
public:
    using Products = QList<std::shared_ptr<VQProduct>>;
    using Photos = QList<VQPhotoDao::Record>;

    // Enabled products of the SPU; none for an empty SPU.
    Products productsOfSPU(const QString& spu);
    // Enabled products whose barcode begins with the prefix; none for an empty prefix.
    Products productsOfPrefix(const QString& prefix);
    // Every picture row of the barcode, in table order.
    Photos photosOfBarcode(const QString& barcode);

    // Main thread: the object shared by every tile refreshed in the current
    // turn of the main loop (one layout or reload pass of the grid); the next
    // turn starts afresh, so a later refresh reads the tables again. Other
    // threads get an object of their own.
    static std::shared_ptr<ProductCellLookups> forThisPass();

private:
    template <class T>
    struct Slot {
        std::once_flag once;
        T value;
    };
    template <class T, class Read>
    T cached(QHash<QString, std::shared_ptr<Slot<T>>>& table, const QString& key, Read read);

    std::mutex mutex_;
    QHash<QString, std::shared_ptr<Slot<Products>>> spu_;
    QHash<QString, std::shared_ptr<Slot<Products>>> prefix_;
    QHash<QString, std::shared_ptr<Slot<Photos>>> photos_;
};
