#include "promotion/PassProductQuestion.h"

#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"

#include <QString>

#include <utility>

namespace passproductquestion {

Question make(std::function<void()> afterYes)
{
    return [afterYes = std::move(afterYes)](Reply reply) {
        const auto text = [](const char16_t* chinese) {
            return VQInternationalControl::localizedText(QString::fromUtf16(chinese));
        };
        platform::Prompts::Alert alert;
        alert.title = text(u"提醒");
        alert.message = text(u"是否使用次卡商品");
        alert.buttons = {{text(u"取消"), platform::Prompts::ButtonStyle::Cancel}, {text(u"确定")}};
        platform::Prompts::shared().alert(alert, [afterYes, reply = std::move(reply)](int index) {
            const bool use = index == 1;
            if (reply)
                reply(use);
            if (use && afterYes)
                afterYes();
        });
    };
}

} // namespace passproductquestion
