#pragma once

#include "account/VQNTradeVersionControl.h"
#include "core/screens/VQViewController.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>

namespace platform::ui {
class KeyboardAvoidance;
}
class VQNUserUpdateInfoViewModel;
class VQTextField;

// The store information a newly registered store completes: name, e-mail,
// industry, region and street. The industry and region are chosen by the
// owner on the form's request and handed back through the setters.
class VQNUserUpdateInfoController : public VQViewController {
    Q_OBJECT
public:
    using CancelBlock = std::function<void()>;
    using SuccessBlock = std::function<void(const QString& account, const QString& password)>;
    using ChooseIndustryBlock = std::function<void(const std::optional<VQNIndustryVersion>& current)>;
    using ChooseProvincesBlock =
        std::function<void(const QString& province, const QString& city, const QString& area)>;

    static constexpr int Width = 560;
    static constexpr int Height = 520;

    explicit VQNUserUpdateInfoController(QObject* parent = nullptr);
    ~VQNUserUpdateInfoController() override;

    void initWithAccount(const QString& account, const QString& password, const QString& tel, CancelBlock cancelBlock,
                         SuccessBlock successBlock, ChooseIndustryBlock chooseIndustryBlock,
                         ChooseProvincesBlock chooseProvincesBlock);

    void setIndustryVersion(const std::optional<VQNIndustryVersion>& version);
    void setProvince(const QString& province, const QString& city, const QString& area);
    void close();
    void ok();

    std::shared_ptr<VQNUserUpdateInfoViewModel> viewModel();

    QPointer<QLabel> titleLabel;
    QPointer<QPushButton> closeButton;
    QPointer<QLabel> companyTitleLabel;
    QPointer<VQTextField> companyTextField;
    QPointer<QLabel> emailTitleLabel;
    QPointer<VQTextField> emailTextField;
    QPointer<QLabel> industryTitleLabel;
    QPointer<QPushButton> industryView; // the row: a tap asks for the industry
    QPointer<QLabel> industryLabel;
    QPointer<QLabel> provincesTitleLabel;
    QPointer<QPushButton> provincesView; // the row: a tap asks for the region
    QPointer<QLabel> provincesLabel;
    QPointer<QLabel> addressTitleLabel;
    QPointer<VQTextField> addressTextField;
    QPointer<QPushButton> okButton;
    QPointer<platform::ui::KeyboardAvoidance> keyboardUtil;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void bindViewModel();
    void setOkEnabled(bool enabled);
    void showValues();

    QString account_;
    QString password_;
    QString tel_;
    CancelBlock cancelBlock_;
    SuccessBlock successBlock_;
    ChooseIndustryBlock chooseIndustryBlock_;
    ChooseProvincesBlock chooseProvincesBlock_;
    std::shared_ptr<VQNUserUpdateInfoViewModel> viewModel_;
};
