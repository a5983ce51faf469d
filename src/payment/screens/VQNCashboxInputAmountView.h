#pragma once

#include "platform/decimal/Decimal.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QAbstractButton;
class QLabel;
class QPushButton;
class VQTextField;

// The small popup in which the cashier types one cash amount on its own
// keys: the petty cash put into the drawer at login (any type but 0, "请输入备用金")
// or the cash counted at the shift handover (type 0, "请输入现金"). It only
// reads and checks the number: ok hands a decimal to the ok block, or shows
// "数量错误，请重试" for a text that is no number. It never removes itself;
// the showing screen's blocks do. Made through VQViewManager::loadViewOfClass
// (its interface file is registered under the class name). Main thread only.
class VQNCashboxInputAmountView : public QWidget {
    Q_OBJECT
public:
    using CloseBlock = std::function<void()>;
    using OkBlock = std::function<void(const platform::Decimal& amount)>;

    explicit VQNCashboxInputAmountView(QWidget* parent = nullptr);
    ~VQNCashboxInputAmountView() override;

    // Load-time set-up: no system keyboard, texts, the ok title fitted.
    void awakeFromNib();
    // Called once by the showing screen right after loading the popup.
    void initViewWithCloseBlock(CloseBlock closeBlock, OkBlock okBlock, std::int64_t type);

    void ok();
    void close();
    // Keypad editing of the amount, through the field's delegate.
    void tapLetter(QAbstractButton* key);
    void delLetter(QAbstractButton* key);
    void changeTextFieldCharactersInRange(int start, int length, const QString& replacement);

    // Outlets.
    QPointer<QWidget> contentView;
    QPointer<QWidget> topView;
    QPointer<QLabel> titleLabel;
    QPointer<QPushButton> closeButton;
    QPointer<QWidget> middleView;
    QPointer<VQTextField> amountTextField;
    QPointer<QWidget> bottomView;
    QPointer<QPushButton> delForSmallDigitalKeyboardButton;
    // The character keys; each types its own title.
    QList<QPointer<QPushButton>> buttons;
    QPointer<QPushButton> okButton;

    CloseBlock closeBlock;
    OkBlock okBlock;
    std::int64_t inputAmountType = 0;

private:
    void processKeyboard();
    void localizationString();
    void buttonSizeToFit();
    void initBind();
    bool bound_ = false;
};
