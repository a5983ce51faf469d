#pragma once

#include "members/VQShoppingCard.h"

// A member's shopping card whose rule is known locally, with the rule's name
// and validity length.
class VQLocalShoppingCard : public VQShoppingCard {
public:
    QString shoppingCardRuleName;
    int shoppingCardRuleDurationInDays = 0;
};
