#include "account/registration/VQNRegisterViewModel.h"

#include "account/registration/RegistrationAlerts.h"
#include "api/VQNMainHttpManager.h"
#include "core/options/VQAppContext.h"
#include "foundation/text/VQNValidateData.h"

#include <utility>

void VQNRegisterViewModel::bindEnableLogin(EnableBlock block)
{
    enableBlock_ = std::move(block);
    if (enableBlock_)
        enableBlock_(enableLogin());
}

void VQNRegisterViewModel::initViewModel()
{
    localizationString();
}

void VQNRegisterViewModel::localizationString()
{
    title = registration::text("免费注册");
    accountTitle = registration::text("账户名称");
    passwordTitle = registration::text("账户密码");
    confirmPasswordTitle = registration::text("确认密码");
    telTitle = registration::text("手机号码");
    okButtonTitle = registration::text("注册");
    firstLabelText = registration::text("注册即表示您同意");
    firstProtocolButtonTitle = registration::text("《收银软件服务协议》");
    secondLabelText = registration::text("及");
    secondProtocolButtonTitle = registration::text("《隐私权政策》");
}

void VQNRegisterViewModel::setAccount(const QString& text)
{
    account = text;
    inputChanged();
}

void VQNRegisterViewModel::setPassword(const QString& text)
{
    password = text;
    inputChanged();
}

void VQNRegisterViewModel::setConfirmPassword(const QString& text)
{
    confirmPassword = text;
    inputChanged();
}

void VQNRegisterViewModel::setTel(const QString& text)
{
    tel = text;
    inputChanged();
}

bool VQNRegisterViewModel::enableLogin() const
{
    return !account.isEmpty() && !password.isEmpty() && !confirmPassword.isEmpty() && !tel.isEmpty();
}

void VQNRegisterViewModel::inputChanged()
{
    if (enableBlock_)
        enableBlock_(enableLogin());
}

void VQNRegisterViewModel::ok()
{
    if (password != confirmPassword) {
        registration::alert("两次输入密码不一致");
        return;
    }
    if (tel.isEmpty()) {
        registration::alert("请输入手机号码");
        return;
    }
    if (!VQNValidateData::validateMobile(tel)) {
        registration::alert("手机号码输入错误");
        return;
    }
    freeRegister();
}

void VQNRegisterViewModel::freeRegister()
{
    const std::weak_ptr<VQNRegisterViewModel> weak = weak_from_this();
    VQNMainHttpManager::requestUserRegisterWithAccount(
        account, password, tel,
        [weak, account = account, password = password, tel = tel] {
            const auto self = weak.lock();
            if (!self)
                return;
            if (self->successBlock)
                self->successBlock(account, password, tel);
            (void)VQAppContext::setUsername(account);
            (void)VQAppContext::setPassword(password);
        },
        [](const VQError&) {});
}
