#pragma once

#include "members/VQShoppingCard.h"

#include <QList>
#include <QString>

#include <cstdint>

// A member's shopping card whose rule is known locally, with the rule's name
// and validity length.
class VQLocalShoppingCard : public VQShoppingCard {
public:
    QString shoppingCardRuleName;
    int shoppingCardRuleDurationInDays = 0;
    // The products the card may pay for (its rule's scope, resolved).
    QList<std::int64_t> productUids;
};
