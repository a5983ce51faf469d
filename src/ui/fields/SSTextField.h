#pragma once

#include "platform/uikit/TextField.h"

#include <QRect>
#include <QString>

#include <functional>

// A one-line field that checks its own text after every change: any text,
// whole numbers or decimal numbers, with a largest length, a number of
// decimal places and a largest value. A change that breaks a rule is undone
// by going back to the last accepted text (oldString). Each change is
// reported through the two callbacks, also when it was undone, so owners
// must treat reports as idempotent.
//
// The check runs on the field's editing-changed event, i.e. after every
// accepted edit (typed, pasted, cut, deleted, committed by an input method,
// typed on a keypad), and from setText(). While an input method composes,
// nothing is checked or reported.
class SSTextField : public platform::ui::TextField {
    Q_OBJECT
public:
    // 0 any text, 1 whole number, 2 decimal number.
    using InputType = quint64;

    using TextFieldDidChangeBlock = std::function<void(const QString& text)>;
    using TextFieldDidChangeWithTextFieldBlock = std::function<void(SSTextField* field, const QString& text)>;

    // Input type 0.
    explicit SSTextField(QWidget* parent = nullptr);
    SSTextField(const QRect& frame, InputType inputType, QWidget* parent = nullptr);
    ~SSTextField() override;

    // A new field with the input type.
    static SSTextField* createTextFieldWithInputType(InputType inputType);

    // From an interface file: the input type follows the keyboard type chosen
    // there (number pad 1, decimal pad 2, any other 0).
    virtual void awakeFromNib();

    InputType inputType() const;
    // Stores the type and picks the keyboard: 0 default, 1 number pad,
    // 2 decimal pad; other values leave the keyboard as it is.
    void setInputType(InputType inputType);
    // While the input type is 0, the keyboard type also sets it.
    void setKeyboardType(KeyboardType type) override;

    // 0 (no limit) for any value of 0 or less. These hide QLineEdit's
    // maxLength, which a TextField does not use.
    int maxLength() const;
    void setMaxLength(int maxLength);
    int decimalDigits() const;
    // 0 or less stores 0 and switches to whole numbers.
    void setDecimalDigits(int decimalDigits);
    bool noSpace() const;
    void setNoSpace(bool noSpace);
    // Length in UTF-8 bytes (true) or UTF-16 code units (false).
    bool isUTF8String() const;
    void setIsUTF8String(bool isUTF8String);
    double maxNum() const;
    void setMaxNum(double maxNum);
    QString oldString() const;
    void setOldString(const QString& oldString);
    TextFieldDidChangeBlock textFieldDidChangeBlock() const;
    void setTextFieldDidChangeBlock(TextFieldDidChangeBlock block);
    TextFieldDidChangeWithTextFieldBlock textFieldDidChangeWithTextFieldBlock() const;
    void setTextFieldDidChangeWithTextFieldBlock(TextFieldDidChangeWithTextFieldBlock block);

    // Sets the text, checks it when it is not empty, then reports.
    void setText(const QString& text) override;

    // The check, run after every editing change.
    void textFieldDidChangeTextStr(QObject* sender = nullptr);
    // The report: both callbacks, each when set, with the current text.
    void textChangeBlock();

    // The field's text is empty, or reads entirely as one whole number /
    // one decimal number (white space around it and a sign allowed).
    bool isPureInt() const;
    bool isPureFloat() const;

private:
    void initialize();
    // Sets the text without a new check.
    void restore(const QString& text);

    InputType inputType_ = 0;
    int maxLength_ = -1;
    int decimalDigits_ = 2;
    bool noSpace_ = false;
    bool isUTF8String_ = true;
    double maxNum_ = 9999999999.0;
    QString oldString_ = QStringLiteral("");
    TextFieldDidChangeBlock textFieldDidChangeBlock_;
    TextFieldDidChangeWithTextFieldBlock textFieldDidChangeWithTextFieldBlock_;
    int checkAction_ = 0;
};
