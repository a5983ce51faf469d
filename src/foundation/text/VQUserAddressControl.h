#pragma once

#include <QString>

// Rewrites a store address whose municipality, autonomous region or special
// administrative region arrived written as a province ("北京省", "广西省")
// into the proper name before the address is stored.
class VQUserAddressControl {
public:
    // Null for a null address; otherwise the address with the first known
    // wrong name replaced everywhere (only that one name is handled), or the
    // address unchanged when it holds none.
    static QString getRightAddress(const QString& address);
};
