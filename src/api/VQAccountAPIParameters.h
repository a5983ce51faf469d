#pragma once

#include "api/VQParameters.h"

// A request record that carries the store account and its password, filled
// in from the signed-in store when either is missing.
class VQAccountAPIParameters : public VQParameters {
    Q_GADGET
    Q_PROPERTY(QString account MEMBER account)
    Q_PROPERTY(QString password MEMBER password)
public:
    VQ_PARAMETERS_RECORD

    QString account;
    QString password;

    QVariantMap requestParameters() override;
    static void removeAccountAndPassInParameters(QVariantMap& parameters);
};
