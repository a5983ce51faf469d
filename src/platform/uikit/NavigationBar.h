#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace platform::ui {

// The bar above a navigation stack: the top screen's title and, below the
// root, a back button. An opaque bar pushes the screens below it; a
// translucent one lies over them.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 44;

    explicit NavigationBar(QWidget* parent = nullptr);
    ~NavigationBar() override;

    bool isTranslucent() const;
    void setTranslucent(bool translucent);

    QString title() const;
    void setTitle(const QString& title);

    // An empty text hides the back button.
    QString backTitle() const;
    void setBackTitle(const QString& title);
    bool isBackButtonVisible() const;
    void setBackButtonVisible(bool visible);
    QToolButton* backButton() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void backButtonClicked();
    void translucentChanged(bool translucent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutContents();

    QLabel* titleLabel_ = nullptr;
    QToolButton* backButton_ = nullptr;
    bool translucent_ = true;
};

} // namespace platform::ui
