#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class VQTextField;

// A small popup that edits a quantity as text: title, minus / number / plus,
// "取消" and "确定". What is typed is tidied to at most 2 decimals as it is
// typed; no range is checked (the owner judges the number on "确定"). It
// never removes itself. Main thread only.
class VQEditQuantityCommonView : public QWidget {
    Q_OBJECT
public:
    using CancelBlock = std::function<void()>;
    using EditQuantityBlock = std::function<void(const QString& quantity)>;
    using TextFieldBlock = std::function<void(VQTextField* textField)>;

    explicit VQEditQuantityCommonView(QWidget* parent = nullptr);
    ~VQEditQuantityCommonView() override;

    // From the interface file: nothing beyond the platform's own step.
    void awakeFromNib() {}

    // A title set before this call stays.
    void initEditQuantityCommonViewWithLastEditQuantity(const QString& lastEditQuantity, CancelBlock cancelBlock,
                                                        EditQuantityBlock editQuantityBlock,
                                                        TextFieldBlock textFieldEditingDidBeginBlock,
                                                        TextFieldBlock textFieldEditingDidEndBlock);

    void decrease();
    void increase();
    void textFieldEditingDidBegin(VQTextField* field);
    void textFieldEditingDidEnd(VQTextField* field);

    QString currValue() const { return currValue_; }
    // Every assignment goes through here; a text unlike the last one seen is
    // written into the field.
    void setCurrValue(const QString& value);

    QPointer<QLabel> titleLabel;
    QPointer<QPushButton> decreaseButton;
    QPointer<QPushButton> increaseButton;
    QPointer<VQTextField> textField;
    QPointer<QPushButton> cancelButton;
    QPointer<QPushButton> okButton;

    CancelBlock cancelBlock;
    EditQuantityBlock editQuantityBlock;
    TextFieldBlock textFieldEditingDidBeginBlock;
    TextFieldBlock textFieldEditingDidEndBlock;

private:
    void initStepper();
    void initBind();
    void takeFieldText();

    QString currValue_;
    std::optional<QString> lastSeen_;
    bool bound_ = false;
};
