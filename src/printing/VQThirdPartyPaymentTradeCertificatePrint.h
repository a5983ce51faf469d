#pragma once

#include <QList>

#include <memory>

class VQValidateOnlinePayment;

// The wallet-payment certificate of a paid order. Its layout is not built
// yet: `print` records the job, so the decision to print is kept and seen.
class VQThirdPartyPaymentTradeCertificatePrint {
public:
    explicit VQThirdPartyPaymentTradeCertificatePrint(std::shared_ptr<VQValidateOnlinePayment> model);
    void print();

    std::shared_ptr<VQValidateOnlinePayment> model;

    // The certificates asked for so far, oldest first.
    static QList<std::shared_ptr<const VQValidateOnlinePayment>> printed();
    static void clearPrinted();
};
