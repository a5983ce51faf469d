#include "account/registration/VQNUserUpdateInfoViewModel.h"

#include "account/registration/RegistrationAlerts.h"
#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "foundation/text/VQNValidateData.h"
#include "platform/dispatch/DispatchQueue.h"

#include <utility>

void VQNUserUpdateInfoViewModel::initViewModel()
{
    title = registration::text("已注册成功，请完善门店地址");
    companyTitle = registration::text("门店名称");
    emailTitle = registration::text("电子邮箱");
    industryTitle = registration::text("所属行业");
    provincesTitle = registration::text("所在省市");
    addressTitle = registration::text("门店地址");
    okButtonTitle = registration::text("开始使用");
}

void VQNUserUpdateInfoViewModel::bindEnableOk(EnableBlock block)
{
    enableBlock_ = std::move(block);
    if (enableBlock_)
        enableBlock_(enableOk());
}

void VQNUserUpdateInfoViewModel::bindChanged(ChangedBlock block)
{
    changedBlock_ = std::move(block);
}

bool VQNUserUpdateInfoViewModel::enableOk() const
{
    return !company.isEmpty() && !email.isEmpty() && !industry.isEmpty() && !provinces.isEmpty()
        && !address.isEmpty();
}

void VQNUserUpdateInfoViewModel::inputChanged()
{
    if (changedBlock_)
        changedBlock_();
    if (enableBlock_)
        enableBlock_(enableOk());
}

void VQNUserUpdateInfoViewModel::setCompany(const QString& text)
{
    company = text;
    inputChanged();
}

void VQNUserUpdateInfoViewModel::setEmail(const QString& text)
{
    email = text;
    inputChanged();
}

void VQNUserUpdateInfoViewModel::setAddress(const QString& text)
{
    address = text;
    inputChanged();
}

void VQNUserUpdateInfoViewModel::setIndustryVersion(const std::optional<VQNIndustryVersion>& version)
{
    selectedIndustryVersion = version;
    industry = version ? version->title : QString();
    inputChanged();
}

void VQNUserUpdateInfoViewModel::setProvince(const QString& provinceName, const QString& cityName,
                                             const QString& areaName)
{
    province = provinceName.isNull() ? QStringLiteral("") : provinceName;
    city = cityName.isNull() ? QStringLiteral("") : cityName;
    area = areaName.isNull() ? QStringLiteral("") : areaName;
    provinces = province + city + area;
    inputChanged();
}

QString VQNUserUpdateInfoViewModel::industryNameForType(std::int64_t versionType)
{
    switch (versionType) {
    case 0:
        return QStringLiteral("零售行业");
    case 1:
        return QStringLiteral("餐饮行业");
    case 2:
        return QStringLiteral("服装鞋帽");
    case 3:
        return QStringLiteral("生活服务");
    case 4:
        return QStringLiteral("母婴行业");
    case 5:
        return QStringLiteral("烘焙行业");
    case 6:
        return QStringLiteral("美业休闲");
    case 10:
        return QStringLiteral("艺术行业");
    default:
        return QStringLiteral("");
    }
}

QString VQNUserUpdateInfoViewModel::composeAddress(const QString& province, const QString& city, const QString& area,
                                                   const QString& street)
{
    const auto withEnding = [](const QString& name, const QString& ending) -> QString {
        if (name.isEmpty() || name.endsWith(ending))
            return name;
        return name + ending;
    };
    return withEnding(province, QStringLiteral("省")) + withEnding(city, QStringLiteral("市")) + area + street;
}

void VQNUserUpdateInfoViewModel::processIndustry()
{
    industry = industryNameForType(selectedIndustryVersion ? selectedIndustryVersion->versionType : -1);
    if (changedBlock_)
        changedBlock_();
}

void VQNUserUpdateInfoViewModel::ok()
{
    if (account.isEmpty() || password.isEmpty() || tel.isEmpty()) {
        registration::alert("更新信息有误");
        return;
    }
    if (company.isEmpty()) {
        registration::alert("请输入门店名称");
        return;
    }
    if (!VQNValidateData::validateEmail(email)) {
        registration::alert("电子邮箱输入错误");
        return;
    }
    if (industry.isEmpty()) {
        registration::alert("请选择所属行业");
        return;
    }
    processIndustry();
    fullAddress = composeAddress(province, city, area, address);
    if (provinces.isEmpty()) {
        registration::alert("请选择所在省市");
        return;
    }
    if (address.isEmpty()) {
        registration::alert("请输入具体地址");
        return;
    }
    userUpdateInfo();
}

void VQNUserUpdateInfoViewModel::userUpdateInfo()
{
    const std::weak_ptr<VQNUserUpdateInfoViewModel> weak = weak_from_this();
    // The update must reach the new account's own area.
    VQNMainHttpManager::requestQueryAreaDomainConfigWithAcount(
        account,
        [weak] {
            platform::DispatchQueue::main()->async([weak] {
                if (const auto self = weak.lock())
                    self->requestUserUpdateInfo();
            });
        },
        [weak](const VQError& error) {
            const QString message = error.errorMessage;
            platform::DispatchQueue::main()->async([weak, message] {
                if (weak.lock())
                    registration::alertText(message);
            });
        });
}

void VQNUserUpdateInfoViewModel::requestUserUpdateInfo()
{
    const std::weak_ptr<VQNUserUpdateInfoViewModel> weak = weak_from_this();
    VQNMainHttpManager::requestUserUpdateInfoWithAccount(
        account, password, tel, company, email, industry, fullAddress,
        [weak] {
            const auto self = weak.lock();
            if (self && self->successBlock)
                self->successBlock(self->account, self->password);
        },
        [](const VQError&) {});
}
