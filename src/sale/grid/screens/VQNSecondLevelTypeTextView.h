#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// The caption strip above the product grid naming the chosen category pair.
class VQNSecondLevelTypeTextView : public QWidget {
    Q_OBJECT
public:
    explicit VQNSecondLevelTypeTextView(QWidget* parent = nullptr);

    void setDisplayText(const QString& text);

    QPointer<QLabel> nameLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
