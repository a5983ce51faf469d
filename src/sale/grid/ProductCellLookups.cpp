#include "sale/grid/ProductCellLookups.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "platform/dispatch/DispatchQueue.h"

template <class T, class Read>
T ProductCellLookups::cached(QHash<QString, std::shared_ptr<Slot<T>>>& table, const QString& key, Read read)
{
    std::shared_ptr<Slot<T>> slot;
    {
        const std::lock_guard guard(mutex_);
        auto& entry = table[key];
        if (!entry)
            entry = std::make_shared<Slot<T>>();
        slot = entry;
    }
    std::call_once(slot->once, [&] { slot->value = read(); });
    return slot->value;
}

ProductCellLookups::Products ProductCellLookups::productsOfSPU(const QString& spu)
{
    if (spu.isEmpty())
        return {};
    return cached(spu_, spu, [&] { return VQProductDao::findBySPU(spu).value_or(Products()); });
}

ProductCellLookups::Products ProductCellLookups::productsOfPrefix(const QString& prefix)
{
    if (prefix.isEmpty())
        return {};
    return cached(prefix_, prefix, [&] { return VQProductDao::findByPreCode(prefix).value_or(Products()); });
}

ProductCellLookups::Photos ProductCellLookups::photosOfBarcode(const QString& barcode)
{
    return cached(photos_, barcode, [&] { return VQPhotoDao::findBigImagesByBarcode(barcode); });
}

std::shared_ptr<ProductCellLookups> ProductCellLookups::forThisPass()
{
    if (!platform::DispatchQueue::isMainThread())
        return std::make_shared<ProductCellLookups>();
    static std::shared_ptr<ProductCellLookups> current;
    if (!current) {
        current = std::make_shared<ProductCellLookups>();
        // Dropped once this turn of the main loop is over.
        platform::DispatchQueue::main()->async([] { current.reset(); });
    }
    return current;
}
