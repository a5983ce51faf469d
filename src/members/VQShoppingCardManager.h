#pragma once

#include "members/VQLocalShoppingCard.h"

#include <QJsonValue>
#include <QList>

#include <memory>

// Turns a member's shopping cards from the cloud into the cards the counter
// can use.
class VQShoppingCardManager {
public:
    // The cards whose rule is known locally, ordered: usable cards with an
    // expiry time, usable cards without one, cards with no balance left, cards
    // not valid now; within each group by expiry time, balance and uid. Empty
    // for anything but an array.
    static QList<std::shared_ptr<VQLocalShoppingCard>> localShoppingCards(const QJsonValue& cards);
};
