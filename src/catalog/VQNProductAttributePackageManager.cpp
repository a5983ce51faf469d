#include "catalog/VQNProductAttributePackageManager.h"

#include "catalog/CatalogDatabase.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductAttributeDao.h"
#include "catalog/VQProductAttributePackageDao.h"

#include <QSet>

#include <algorithm>

namespace vqnproductattributepackagemanager_detail {

using PackageList = VQNProductAttributePackageManager::PackageList;

struct OptionsAndPackages {
    VQProductAttribute::List options;
    PackageList packages;
};

OptionsAndPackages read(std::int64_t productUid)
{
    OptionsAndPackages data;
    catalogdb::read([&](DBConnection& db) {
        data.options = VQProductAttributeDao::findTagByProductUid(productUid, db);
        if (!data.options.isEmpty())
            data.packages = VQProductAttributePackageDao::findAll(db);
    });
    return data;
}

PackageList packagesOfOptions(const OptionsAndPackages& data)
{
    PackageList result;
    for (const auto& option : data.options) {
        const auto found = std::find_if(data.packages.cbegin(), data.packages.cend(),
                                        [&](const auto& p) { return p->uid == option->packageUid; });
        if (found != data.packages.cend())
            result.append(*found);
    }
    return result;
}

} // namespace vqnproductattributepackagemanager_detail

bool VQNProductAttributePackageManager::hasRequiredWithProduct(const VQProduct* product)
{
    return product && hasRequiredWithProductUid(product->uid);
}

bool VQNProductAttributePackageManager::hasRequiredWithProductUid(std::int64_t productUid)
{
    if (productUid == 0)
        return false;
    const auto packages = productAttributePackagesWithProductUid(productUid);
    return std::any_of(packages.cbegin(), packages.cend(), [](const auto& p) { return p->isRequired(); });
}

bool VQNProductAttributePackageManager::hasAttributesWithProductUid(std::int64_t productUid)
{
    return productUid != 0 && !productAttributePackagesWithProductUid(productUid).isEmpty();
}

VQNProductAttributePackageManager::PackageList
VQNProductAttributePackageManager::productAttributePackagesWithProductUid(std::int64_t productUid)
{
    using namespace vqnproductattributepackagemanager_detail;
    if (productUid == 0)
        return {};
    return packagesOfOptions(read(productUid));
}

bool VQNProductAttributePackageManager::hasRequiredWithProductAttribute(const VQProductAttribute& productAttribute)
{
    const auto package = VQProductAttributePackageDao::findByUid(productAttribute.packageUid);
    return package && package->isRequired();
}

bool VQNProductAttributePackageManager::hasRequiredWithProductAttributePackage(const VQProductAttributePackage& package)
{
    return package.isRequired();
}

void VQNProductAttributePackageManager::getProductAttributeDataFromProductUid(
    std::int64_t productUid, AttributeMap& toPackageUidAndAttributeMap, PackageList& andToProductAttributePackageList)
{
    using namespace vqnproductattributepackagemanager_detail;
    if (productUid == 0)
        return;
    const OptionsAndPackages data = read(productUid);

    QList<std::int64_t> packageUids; // distinct, in option order
    for (const auto& option : data.options) {
        if (!packageUids.contains(option->packageUid))
            packageUids.append(option->packageUid);
    }

    PackageList ordered;
    PackageList unordered;
    QSet<std::int64_t> taken;
    for (const auto& package : data.packages) {
        if (!packageUids.contains(package->uid) || taken.contains(package->uid))
            continue;
        taken.insert(package->uid);
        (package->sortValue != 0 ? ordered : unordered).append(package);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->sortValue < b->sortValue; });
    andToProductAttributePackageList.append(ordered);
    andToProductAttributePackageList.append(unordered);

    for (const std::int64_t packageUid : packageUids) {
        VQProductAttribute::List options;
        for (const auto& option : data.options) {
            if (option->packageUid == packageUid)
                options.append(option);
        }
        std::stable_sort(options.begin(), options.end(),
                         [](const auto& a, const auto& b) { return a->sortValue < b->sortValue; });
        std::stable_partition(options.begin(), options.end(), [](const auto& a) { return a->sortValue != 0; });
        toPackageUidAndAttributeMap.insert(packageUid, options);
    }
}
