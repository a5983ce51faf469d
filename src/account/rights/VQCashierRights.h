#pragma once

#include "account/rights/VQCashierAuth.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// One cashier's rows of the rights table, read once, answering every check of
// that cashier: a screenful of tiles asks the same right two hundred times in
// one paint, and one read serves them all. Each new screenful reads anew, so a
// change from the back office shows on the next paint.
class VQCashierRights {
public:
    // Nobody signed in: holds nothing and passes nothing, in either sense.
    VQCashierRights() = default;
    VQCashierRights(std::int64_t cashierUid, QList<std::shared_ptr<VQCashierAuth>> rows);

    // The cashier's rows, through the database queue / on the caller's connection.
    static VQCashierRights forCashierUid(std::int64_t cashierUid);
    static VQCashierRights forCashierUid(std::int64_t cashierUid, DBConnection& db);
    // The signed-in cashier's rows; nobody's when no cashier is signed in.
    static VQCashierRights forSignedInCashier();

    bool hasCashier() const { return hasCashier_; }
    std::int64_t cashierUid() const { return cashierUid_; }

    // The first row of the right, in storage order, decides; no row: not held.
    bool holds(std::int64_t authID) const;
    // No row at all for the right.
    bool isNull(std::int64_t authID) const;
    // Whether the cashier may act when the right is asked in the permit sense
    // (holding it) or the forbid sense (not holding it). A stock count in the
    // retail, mother-baby and dining editions also needs one of the two
    // stock-count submission rights. Nobody signed in passes neither sense.
    bool passes(std::int64_t authID, bool isForbid) const;

private:
    const VQCashierAuth* firstRow(std::int64_t authID) const;

    bool hasCashier_ = false;
    std::int64_t cashierUid_ = 0;
    QList<std::shared_ptr<VQCashierAuth>> rows_;
};
