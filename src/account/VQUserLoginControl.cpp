#include "account/VQUserLoginControl.h"

#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"

#include <QStringList>

#include <optional>
#include <utility>

namespace vquserlogincontrol_detail {

QString text(const char16_t* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf16(chinese));
}

// The prompt without title, "取消" and "确定"; texts reaches ok with one text
// per field, cancel runs on "取消".
void ask(const QString& message, QList<platform::Prompts::FormField> fields,
         std::function<void(const QStringList& texts)> ok, std::function<void()> cancel)
{
    platform::Prompts::FormPrompt prompt;
    prompt.message = message;
    prompt.fields = std::move(fields);
    prompt.cancelTitle = text(u"取消");
    prompt.confirmTitle = text(u"确定");
    const qsizetype count = prompt.fields.size();
    platform::Prompts::shared().formPrompt(
        prompt, [count, ok = std::move(ok), cancel = std::move(cancel)](std::optional<QStringList> texts) {
            if (!texts) {
                if (cancel)
                    cancel();
                return;
            }
            QStringList all = *texts;
            while (all.size() < count) // an implementation that left a field out
                all << QString();
            ok(all);
        });
}

} // namespace vquserlogincontrol_detail

void VQUserLoginControl::popupInputAccountInfoAlertViewWithMessage(
    const QString& message, std::function<void(const QString& account, const QString& password)> okBlock,
    std::function<void()> cancelBlock)
{
    using namespace vquserlogincontrol_detail;
    ask(message, {{text(u"账户名称"), false}, {text(u"账户密码"), true}},
        [okBlock = std::move(okBlock)](const QStringList& texts) {
            if (okBlock)
                okBlock(texts.at(0), texts.at(1));
        },
        std::move(cancelBlock));
}

void VQUserLoginControl::popupInputAccountAndJobAccountAlertViewWithMessage(
    const QString& message,
    std::function<void(const QString& account, const QString& jobNumber, const QString& password)> okBlock,
    std::function<void()> cancelBlock)
{
    using namespace vquserlogincontrol_detail;
    ask(message, {{text(u"账户名称"), false}, {text(u"工号"), false}, {text(u"密码"), true}},
        [okBlock = std::move(okBlock)](const QStringList& texts) {
            if (okBlock)
                okBlock(texts.at(0), texts.at(1), texts.at(2));
        },
        std::move(cancelBlock));
}
