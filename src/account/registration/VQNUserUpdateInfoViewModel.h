#pragma once

#include "account/VQNTradeVersionControl.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The store information a new store completes right after registering:
// name, e-mail, industry, region and street, sent as an update of the
// account's information. Main thread only.
class VQNUserUpdateInfoViewModel : public std::enable_shared_from_this<VQNUserUpdateInfoViewModel> {
public:
    using SuccessBlock = std::function<void(const QString& account, const QString& password)>;
    using EnableBlock = std::function<void(bool enabled)>;
    using ChangedBlock = std::function<void()>;

    // From the registration.
    QString account;
    QString password;
    QString tel;

    QString title;
    QString companyTitle;
    QString emailTitle;
    QString industryTitle;
    QString provincesTitle;
    QString addressTitle;
    QString okButtonTitle;

    QString company;
    QString email;
    std::optional<VQNIndustryVersion> selectedIndustryVersion;
    QString industry; // the chosen title; the fixed name once `ok` passed its industry check
    QString province;
    QString city;
    QString area;
    QString provinces; // the three names joined
    QString address;
    QString fullAddress; // what is sent

    SuccessBlock successBlock;

    void initViewModel();
    // The OK button's state now and at every change of the five inputs.
    void bindEnableOk(EnableBlock block);
    // Told when a shown value changed (industry, provinces).
    void bindChanged(ChangedBlock block);
    bool enableOk() const;

    void setCompany(const QString& text);
    void setEmail(const QString& text);
    void setAddress(const QString& text);
    void setIndustryVersion(const std::optional<VQNIndustryVersion>& version);
    // A level left unchosen arrives as an empty (or null) text.
    void setProvince(const QString& province, const QString& city, const QString& area);

    // Validates in order and, when everything holds, asks the cloud for the
    // account's area configuration and then sends the update.
    void ok();
    void processIndustry();
    void userUpdateInfo();
    void requestUserUpdateInfo();

    // The industry text the cloud gets for an edition type; empty for types
    // without one. Never localised.
    static QString industryNameForType(std::int64_t versionType);
    // Province, city, area and street joined; "省" and "市" follow a named
    // province or city unless the name already ends with it.
    static QString composeAddress(const QString& province, const QString& city, const QString& area,
                                  const QString& street);

private:
    void inputChanged();

    EnableBlock enableBlock_;
    ChangedBlock changedBlock_;
};
