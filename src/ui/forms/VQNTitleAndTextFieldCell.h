#pragma once

#include "ui/base/VQNTableViewCell.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class VQNCellData;
class VQTextField;
namespace platform::ui {
class KeyboardAvoidance;
class TextField;
}

// A form row with a one-line field: an amount with the money sign (row kind
// 4, a VQNTitleAndDetailTitleModel) or a phone number that can start a member
// search (other kinds, a VQNTitleAndTelModel). The field's value is written
// back when editing ends.
class VQNTitleAndTextFieldCell : public VQNTableViewCell {
    Q_OBJECT
public:
    static constexpr std::int64_t kAmountRow = 4;

    explicit VQNTitleAndTextFieldCell(QWidget* parent = nullptr);
    ~VQNTitleAndTextFieldCell() override;
    void awakeFromNib() override;

    void configureCellWithModel(const std::shared_ptr<VQObject>& model) override;
    void processControlEditable();
    void processSearchReturnKey();
    void textFieldEditingDidEnd(platform::ui::TextField* field);
    void textFieldDidEndOnExit(platform::ui::TextField* field);
    bool resignFirstResponder();
    void initKeyboard();
    using VQNTableViewCell::setSeparatorColor;
    void setSeparatorColor(const QColor& color) override;

    QPointer<QLabel> customTitleLabel;
    QPointer<VQTextField> textField;
    // Keeps the field above the keyboard while it is edited.
    QPointer<platform::ui::KeyboardAvoidance> keyboardUtil;
    std::shared_ptr<VQNCellData> obj;
    // The platform's return-key type, applied at configuration.
    qint64 returnKeyType = 0;
    std::function<void(const QString& text)> searchTelBlock;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isAmountRow() const;
    // What the field showed when the row was filled: an unchanged phone row
    // keeps its member.
    QString shownText_;
};
