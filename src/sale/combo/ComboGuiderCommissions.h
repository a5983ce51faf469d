#pragma once

#include <QList>

#include <cstdint>
#include <memory>

class VQGuiderCommission;

// What the combo popup asks of the staff (guider) subsystem for the staff
// commission of each combo line. Until that subsystem installs its own, the
// default refuses: no new guider data, so no commission is built, and every
// question is recorded for a reviewer. Main thread only.
class ComboGuiderCommissions {
public:
    virtual ~ComboGuiderCommissions();

    // Whether lines carry commission data of the new form.
    virtual bool useNewGuideData();
    // Of the guiders, those who may serve the product.
    virtual QList<std::int64_t> getFilterGuiderUidProductWithProductUid(std::int64_t productUid,
                                                                        const QList<std::int64_t>& guiderUidList);
    // The commission entries of the guiders for a line.
    virtual QList<std::shared_ptr<VQGuiderCommission>> getBeautyGuiderCommissionDataWithGuiderUids(
        const QList<std::int64_t>& guiderUids, bool isNoStock);

    // The installed one (the refusing default when none was installed).
    static std::shared_ptr<ComboGuiderCommissions> shared();
    // Installs one; null puts the default back.
    static void install(std::shared_ptr<ComboGuiderCommissions> commissions);

    // Questions the default was asked.
    int askedCount() const { return asked_; }

private:
    int asked_ = 0;
};
