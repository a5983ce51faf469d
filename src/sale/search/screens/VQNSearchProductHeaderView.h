#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// The column titles of the retail search popup, set again when the language changes.
class VQNSearchProductHeaderView : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 40;

    explicit VQNSearchProductHeaderView(QWidget* parent = nullptr);
    virtual void awakeFromNib();
    void localization();

    QPointer<QLabel> nameTitleLabel;
    QPointer<QLabel> articleNumberLabel;
    QPointer<QLabel> priceTitleLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
