#pragma once

#include "platform/uikit/TextFieldDelegate.h"
#include "platform/uikit/ValueStream.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class VQTextField;
namespace platform::ui {
class ImageView;
class TextField;
}

// The search box of the screens: magnifier, text field and clear button. It
// reports the text while the cashier types (real-time) or on the return key,
// holds reports for 0.6 s for searches that go to the cloud, and marks input
// that arrives faster than a person types (a scanner acting as a keyboard).
// The text is handed on as typed; searches bind it as an argument.
class VQNSearchView : public QWidget, public platform::ui::TextFieldDelegate {
    Q_OBJECT
public:
    using TextBlock = std::function<void(const QString& text)>;

    explicit VQNSearchView(QWidget* parent = nullptr);
    ~VQNSearchView() override;
    virtual void awakeFromNib();

    void initWithPlaceholder(const QString& placeholder, bool isNetwork, TextBlock editingChangedBlock,
                             bool isBecomeFirstResponder, bool realTimeStatus);
    void initBind();
    void clear();
    void clearSearchTextField() { clear(); }
    void cannotSearchMember();
    void localizationPlaceholder(const QString& text);
    void setSearchViewBackgroundColor(const QColor& color);
    void customBecomeFirstResponder();
    void customResignFirstResponder();
    // Shows the text without reporting it.
    void setSearchTextFieldText(const QString& text);

    void textFieldDidEndOnExit(platform::ui::TextField* field);
    void textFieldEditingDidBegin(platform::ui::TextField* field);
    void textFieldEditingDidEnd(platform::ui::TextField* field);
    bool textFieldShouldReturn(platform::ui::TextField* field) override;

    // Outlets.
    QPointer<QWidget> bgView;
    QPointer<platform::ui::ImageView> searchImageView;
    QPointer<VQTextField> searchTextField;
    QPointer<QAbstractButton> clearButton;

    QString keyword;
    bool isNetwork = false;
    bool realTimeStatus = false;
    bool isBecomeFirstResponder = false;
    TextBlock editingChangedBlock;
    TextBlock editingEndBlock;
    bool isScan = false;
    double preTime = 0;
    bool isFromMemberSearch = false;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void passed(const QString& text);

    std::shared_ptr<platform::ValueStream<QString>> texts_;
};
