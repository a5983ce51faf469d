#pragma once

#include <QString>

#include <functional>
#include <memory>

// The registration form: four inputs, the screen's texts, whether the
// register button may be pressed, and the request. Main thread only.
class VQNRegisterViewModel : public std::enable_shared_from_this<VQNRegisterViewModel> {
public:
    using SuccessBlock = std::function<void(const QString& account, const QString& password, const QString& tel)>;
    using EnableBlock = std::function<void(bool enabled)>;

    // The four inputs, as typed (nothing trimmed).
    QString account;
    QString password;
    QString confirmPassword;
    QString tel;

    QString title;
    QString accountTitle;
    QString passwordTitle;
    QString confirmPasswordTitle;
    QString telTitle;
    QString okButtonTitle;
    QString firstLabelText;
    QString secondLabelText;
    QString firstProtocolButtonTitle;
    QString secondProtocolButtonTitle;

    // The presenter's block: called on a successful registration, before the
    // account and password are stored in the application context.
    SuccessBlock successBlock;
    // Told the register button's state now and whenever an input changes.
    void bindEnableLogin(EnableBlock block);

    void initViewModel();
    void setAccount(const QString& text);
    void setPassword(const QString& text);
    void setConfirmPassword(const QString& text);
    void setTel(const QString& text);
    // Yes while all four inputs are non-empty.
    bool enableLogin() const;

    // Validates (passwords equal, letter case counting; a mobile number
    // given and well formed) and registers; a failed check alerts and sends
    // nothing.
    void ok();
    void freeRegister();

private:
    void localizationString();
    void inputChanged();

    EnableBlock enableBlock_;
};
