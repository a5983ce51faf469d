#pragma once

#include "ui/base/VQNTableViewCell.h"

#include <QPointer>

#include <memory>

class QLabel;
class QPlainTextEdit;
class VQNTitleAndDetailTitleModel;
namespace platform::ui {
class KeyboardAvoidance;
}

// A form row with a multi-line text; every change the user makes is written
// into the datum's detailTitle at once.
class VQNTitleAndTextViewCell : public VQNTableViewCell {
    Q_OBJECT
public:
    explicit VQNTitleAndTextViewCell(QWidget* parent = nullptr);
    void awakeFromNib() override;

    void configureCellWithModel(const std::shared_ptr<VQObject>& model) override;
    void processControlEditable();
    void initBind();
    bool resignFirstResponder();
    void initKeyboard();
    using VQNTableViewCell::setSeparatorColor;
    void setSeparatorColor(const QColor& color) override;

    QPointer<QLabel> customTitleLabel;
    QPointer<QPlainTextEdit> textView;
    // Keeps the text above the keyboard while it is edited.
    QPointer<platform::ui::KeyboardAvoidance> keyboardUtil;
    std::shared_ptr<VQNTitleAndDetailTitleModel> obj;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool filling_ = false;
};
