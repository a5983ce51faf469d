#pragma once

#include "catalog/VQProductAttribute.h"
#include "catalog/VQProductAttributePackage.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <memory>

class VQProduct;

// What the sale screens ask about a product's options and packages. Holds no
// state: each call reads the options and packages afresh, in one trip
// through the database queue.
class VQNProductAttributePackageManager {
public:
    using PackageList = QList<std::shared_ptr<VQProductAttributePackage>>;
    using AttributeMap = QHash<std::int64_t, VQProductAttribute::List>;

    // Whether the product has an option in a required package (it must be
    // chosen before the product goes into a cart). No for none and uid 0.
    static bool hasRequiredWithProduct(const VQProduct* product);
    static bool hasRequiredWithProductUid(std::int64_t productUid);
    // Whether the product has an option in an existing package.
    static bool hasAttributesWithProductUid(std::int64_t productUid);
    // The package of each of the product's options, in option order (a
    // package once per option; an option without a package row adds nothing).
    static PackageList productAttributePackagesWithProductUid(std::int64_t productUid);
    // Whether the option's package exists and is required.
    static bool hasRequiredWithProductAttribute(const VQProductAttribute& productAttribute);
    static bool hasRequiredWithProductAttributePackage(const VQProductAttributePackage& package);

    // The data of the choice screens, added to the caller's map and list: the
    // packages that hold an option, once each, ordered by sort value with
    // the unordered (0) ones last in table order; and for every package uid
    // of the options (0 and uids without a package row included) its options
    // by sort value, the unordered ones last.
    static void getProductAttributeDataFromProductUid(std::int64_t productUid, AttributeMap& toPackageUidAndAttributeMap,
                                                      PackageList& andToProductAttributePackageList);
};
