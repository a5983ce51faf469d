#include "platform/uikit/WidgetPrompts.h"

#include "platform/uikit/Window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace platform::ui {

namespace widgetprompts_detail {

const QString& confirmTitle()
{
    static const QString title = QStringLiteral("确定");
    return title;
}

const QString& cancelTitle()
{
    static const QString title = QStringLiteral("取消");
    return title;
}

void onMain(std::function<void()> block)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() == app->thread())
        block();
    else
        QMetaObject::invokeMethod(app, std::move(block), Qt::QueuedConnection);
}

// Covers its host window, dimmed or clear, with a panel in the middle (or at
// the top). Without a host it becomes a small frameless window of its own.
class Overlay : public QWidget {
public:
    enum class Placement { Centre, Top };

    Overlay(const QString& name, bool blocking, int dimAlpha, Placement placement)
        : dimAlpha_(dimAlpha)
        , placement_(placement)
        , panel_(new QFrame(this))
    {
        setObjectName(name);
        panel_->setObjectName(QStringLiteral("PromptPanel"));
        panel_->setFrameShape(QFrame::StyledPanel);
        panel_->setAutoFillBackground(true);
        panel_->setMinimumWidth(320);
        panel_->setMaximumWidth(480);
        if (!blocking) {
            setAttribute(Qt::WA_TransparentForMouseEvents);
            setAttribute(Qt::WA_ShowWithoutActivating);
        }
    }

    QFrame* panel() const { return panel_; }

    void present()
    {
        QWidget* host = Window::presentingWindow();
        if (!host) {
            // Nothing on screen: a window of our own, just the panel's size.
            setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
            panel_->adjustSize();
            resize(panel_->size());
            show();
            return;
        }
        if (auto* window = qobject_cast<Window*>(host)) {
            window->addOverlayView(this, true);
        } else {
            setParent(host);
            setGeometry(host->rect());
            host->installEventFilter(this);
            show();
            raise();
        }
        placePanel();
    }

    std::function<void()> onEscape;
    std::function<void()> onReturn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == parentWidget())
            setGeometry(parentWidget()->rect());
        return false;
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        placePanel();
    }

    void paintEvent(QPaintEvent*) override
    {
        if (dimAlpha_ > 0) {
            QPainter painter(this);
            painter.fillRect(rect(), QColor(0, 0, 0, dimAlpha_));
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && onEscape) {
            onEscape();
            return;
        }
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onReturn) {
            onReturn();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Taps on the dimmed area go nowhere.
        event->accept();
    }

private:
    void placePanel()
    {
        if (isWindow()) {
            panel_->move(0, 0);
            return;
        }
        panel_->adjustSize();
        const int x = (width() - panel_->width()) / 2;
        const int y = placement_ == Placement::Top ? 20 : (height() - panel_->height()) / 2;
        panel_->move(qMax(0, x), qMax(0, y));
    }

    int dimAlpha_;
    Placement placement_;
    QFrame* panel_;
};

QLabel* addLabel(QBoxLayout* layout, const QString& name, const QString& text, bool bold)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->setVisible(!text.isEmpty());
    layout->addWidget(label);
    return label;
}

QPushButton* makeButton(const QString& title, int index)
{
    auto* button = new QPushButton(title);
    button->setObjectName(QStringLiteral("PromptButton"));
    button->setProperty("buttonIndex", index);
    button->setAutoDefault(false);
    return button;
}

// Ends a prompt once: the overlay goes, then the caller hears the answer.
template <typename Answer>
std::function<void(Answer)> finisher(Overlay* overlay, std::function<void(Answer)> completion)
{
    auto finished = std::make_shared<bool>(false);
    return [overlay = QPointer<Overlay>(overlay), finished,
            completion = std::move(completion)](Answer answer) {
        if (*finished)
            return;
        *finished = true;
        if (overlay) {
            // No typed secret outlives the prompt in a widget.
            for (QLineEdit* field : overlay->findChildren<QLineEdit*>())
                field->clear();
            overlay->hide();
            overlay->deleteLater();
        }
        if (completion)
            completion(std::move(answer));
    };
}

QLineEdit* addField(QBoxLayout* layout, const QString& name, const QString& placeholder,
                    bool secure)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setPlaceholderText(placeholder);
    if (secure) {
        field->setEchoMode(QLineEdit::Password);
        field->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    }
    layout->addWidget(field);
    return field;
}

} // namespace widgetprompts_detail

struct WidgetPrompts::State {
    QPointer<widgetprompts_detail::Overlay> progress;
    QPointer<QLabel> progressLabel;
    QPointer<widgetprompts_detail::Overlay> toast;
};

WidgetPrompts::WidgetPrompts()
    : state_(std::make_shared<State>())
{
}

WidgetPrompts::~WidgetPrompts() = default;

void WidgetPrompts::alert(const Alert& alert, std::function<void(int)> completion)
{
    using namespace widgetprompts_detail;
    onMain([alert, completion = std::move(completion)]() mutable {
        auto* overlay = new Overlay(QStringLiteral("PromptOverlay"), true, 90, Overlay::Placement::Centre);
        auto finish = finisher<int>(overlay, std::move(completion));
        auto* layout = new QVBoxLayout(overlay->panel());
        addLabel(layout, QStringLiteral("PromptTitle"), alert.title, true);
        addLabel(layout, QStringLiteral("PromptMessage"), alert.message, false);
        QBoxLayout* buttons = alert.style == AlertStyle::ActionSheet
            ? static_cast<QBoxLayout*>(new QVBoxLayout)
            : static_cast<QBoxLayout*>(new QHBoxLayout);
        layout->addLayout(buttons);
        int defaultIndex = -1;
        QPushButton* focus = nullptr;
        for (int i = 0; i < alert.buttons.size(); ++i) {
            const Button& b = alert.buttons.at(i);
            QPushButton* button = makeButton(b.title, i);
            buttons->addWidget(button);
            QObject::connect(button, &QPushButton::clicked, overlay, [finish, i] { finish(i); });
            if (b.style != ButtonStyle::Cancel) {
                defaultIndex = i;
                focus = button;
            }
        }
        if (alert.buttons.isEmpty()) {
            // Something must close it; there is no caller's button to name.
            QPushButton* button = makeButton(confirmTitle(), -1);
            buttons->addWidget(button);
            QObject::connect(button, &QPushButton::clicked, overlay, [finish] { finish(-1); });
            focus = button;
        }
        const int cancelIndex = Prompts::cancelButtonIndex(alert);
        if (cancelIndex >= 0 || alert.buttons.isEmpty())
            overlay->onEscape = [finish, cancelIndex] { finish(cancelIndex); };
        if (defaultIndex >= 0 || alert.buttons.isEmpty())
            overlay->onReturn = [finish, defaultIndex] { finish(defaultIndex); };
        overlay->present();
        if (focus)
            focus->setFocus();
    });
}

void WidgetPrompts::textPrompt(const TextPrompt& prompt,
                               std::function<void(std::optional<QString>)> completion)
{
    using namespace widgetprompts_detail;
    onMain([prompt, completion = std::move(completion)]() mutable {
        auto* overlay = new Overlay(QStringLiteral("PromptOverlay"), true, 90, Overlay::Placement::Centre);
        auto finish = finisher<std::optional<QString>>(overlay, std::move(completion));
        auto* layout = new QVBoxLayout(overlay->panel());
        addLabel(layout, QStringLiteral("PromptTitle"), prompt.title, true);
        addLabel(layout, QStringLiteral("PromptMessage"), prompt.message, false);
        QLineEdit* field = addField(layout, QStringLiteral("PromptTextField"), prompt.placeholder,
                                    prompt.secure);
        field->setText(prompt.text);
        auto* buttons = new QHBoxLayout;
        layout->addLayout(buttons);
        QPushButton* cancel = makeButton(prompt.cancelTitle.isEmpty() ? cancelTitle() : prompt.cancelTitle, 0);
        QPushButton* confirm = makeButton(prompt.confirmTitle.isEmpty() ? confirmTitle() : prompt.confirmTitle, 1);
        buttons->addWidget(cancel);
        buttons->addWidget(confirm);
        QPointer<QLineEdit> guard(field);
        auto accept = [finish, guard] { finish(guard ? std::optional<QString>(guard->text()) : std::nullopt); };
        auto reject = [finish] { finish(std::nullopt); };
        QObject::connect(confirm, &QPushButton::clicked, overlay, accept);
        QObject::connect(cancel, &QPushButton::clicked, overlay, reject);
        overlay->onReturn = accept;
        overlay->onEscape = reject;
        overlay->present();
        field->setFocus();
    });
}

void WidgetPrompts::credentialsPrompt(const QString& title, const QString& message,
                                      std::function<void(std::optional<Credentials>)> completion)
{
    using namespace widgetprompts_detail;
    onMain([title, message, completion = std::move(completion)]() mutable {
        auto* overlay = new Overlay(QStringLiteral("PromptOverlay"), true, 90, Overlay::Placement::Centre);
        auto finish = finisher<std::optional<Credentials>>(overlay, std::move(completion));
        auto* layout = new QVBoxLayout(overlay->panel());
        addLabel(layout, QStringLiteral("PromptTitle"), title, true);
        addLabel(layout, QStringLiteral("PromptMessage"), message, false);
        QLineEdit* account = addField(layout, QStringLiteral("PromptAccountField"),
                                      QStringLiteral("工号"), false);
        QLineEdit* password = addField(layout, QStringLiteral("PromptPasswordField"),
                                       QStringLiteral("密码"), true);
        auto* buttons = new QHBoxLayout;
        layout->addLayout(buttons);
        QPushButton* cancel = makeButton(cancelTitle(), 0);
        QPushButton* confirm = makeButton(confirmTitle(), 1);
        buttons->addWidget(cancel);
        buttons->addWidget(confirm);
        QPointer<QLineEdit> accountGuard(account);
        QPointer<QLineEdit> passwordGuard(password);
        auto accept = [finish, accountGuard, passwordGuard] {
            if (!accountGuard || !passwordGuard) {
                finish(std::nullopt);
                return;
            }
            finish(Credentials{accountGuard->text(), passwordGuard->text()});
        };
        auto reject = [finish] { finish(std::nullopt); };
        QObject::connect(confirm, &QPushButton::clicked, overlay, accept);
        QObject::connect(cancel, &QPushButton::clicked, overlay, reject);
        overlay->onReturn = accept;
        overlay->onEscape = reject;
        overlay->present();
        account->setFocus();
    });
}

void WidgetPrompts::formPrompt(const FormPrompt& prompt,
                               std::function<void(std::optional<QStringList>)> completion)
{
    using namespace widgetprompts_detail;
    onMain([prompt, completion = std::move(completion)]() mutable {
        auto* overlay = new Overlay(QStringLiteral("PromptOverlay"), true, 90, Overlay::Placement::Centre);
        auto finish = finisher<std::optional<QStringList>>(overlay, std::move(completion));
        auto* layout = new QVBoxLayout(overlay->panel());
        addLabel(layout, QStringLiteral("PromptTitle"), prompt.title, true);
        addLabel(layout, QStringLiteral("PromptMessage"), prompt.message, false);
        QList<QPointer<QLineEdit>> fields;
        for (const FormField& field : prompt.fields)
            fields << addField(layout, QStringLiteral("PromptFormField"), field.placeholder, field.secure);
        auto* buttons = new QHBoxLayout;
        layout->addLayout(buttons);
        QPushButton* cancel = makeButton(prompt.cancelTitle.isEmpty() ? cancelTitle() : prompt.cancelTitle, 0);
        QPushButton* confirm = makeButton(prompt.confirmTitle.isEmpty() ? confirmTitle() : prompt.confirmTitle, 1);
        buttons->addWidget(cancel);
        buttons->addWidget(confirm);
        auto accept = [finish, fields] {
            QStringList texts;
            for (const QPointer<QLineEdit>& field : fields) {
                if (!field) {
                    finish(std::nullopt);
                    return;
                }
                texts << field->text();
            }
            finish(texts);
        };
        auto reject = [finish] { finish(std::nullopt); };
        QObject::connect(confirm, &QPushButton::clicked, overlay, accept);
        QObject::connect(cancel, &QPushButton::clicked, overlay, reject);
        overlay->onReturn = accept;
        overlay->onEscape = reject;
        overlay->present();
        if (!fields.isEmpty())
            fields.first()->setFocus();
    });
}

void WidgetPrompts::showProgress(const QString& text)
{
    using namespace widgetprompts_detail;
    onMain([state = state_, text] {
        if (!state->progress) {
            auto* overlay = new Overlay(QStringLiteral("ProgressOverlay"), true, 40,
                                        Overlay::Placement::Centre);
            auto* layout = new QVBoxLayout(overlay->panel());
            auto* busy = new QProgressBar;
            busy->setRange(0, 0);
            busy->setTextVisible(false);
            layout->addWidget(busy);
            state->progressLabel = addLabel(layout, QStringLiteral("PromptMessage"), QString(), false);
            state->progress = overlay;
            overlay->present();
        }
        if (state->progressLabel) {
            state->progressLabel->setText(text);
            state->progressLabel->setVisible(!text.isEmpty());
        }
    });
}

void WidgetPrompts::hideProgress()
{
    widgetprompts_detail::onMain([state = state_] {
        if (state->progress) {
            state->progress->hide();
            state->progress->deleteLater();
            state->progress = nullptr;
        }
    });
}

void WidgetPrompts::toast(const QString& title, const QString& subtitle, ToastStyle style,
                          double seconds)
{
    using namespace widgetprompts_detail;
    onMain([state = state_, title, subtitle, style, seconds] {
        if (state->toast)
            state->toast->deleteLater();
        auto* overlay = new Overlay(QStringLiteral("ToastOverlay"), false, 0, Overlay::Placement::Top);
        static const char* const styles[] = {"info", "success", "warning", "error"};
        overlay->panel()->setProperty("toastStyle", styles[static_cast<int>(style)]);
        auto* layout = new QVBoxLayout(overlay->panel());
        addLabel(layout, QStringLiteral("PromptTitle"), title, true);
        addLabel(layout, QStringLiteral("PromptMessage"), subtitle, false);
        state->toast = overlay;
        overlay->present();
        const double shown = seconds > 0 ? seconds : 2.0;
        QTimer::singleShot(static_cast<int>(shown * 1000), overlay, [overlay] {
            overlay->hide();
            overlay->deleteLater();
        });
    });
}

} // namespace platform::ui
