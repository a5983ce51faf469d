#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// The column titles of the dining search panel's list, set again when the
// language changes; the article-number column as the rows show it.
class VQNSearchCellHeaderView : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 60;

    explicit VQNSearchCellHeaderView(QWidget* parent = nullptr);
    virtual void awakeFromNib();
    void localization();
    void processArticleNumberUI();

    QPointer<QLabel> barcodeLabel;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> sellPriceLabel;
    QPointer<QLabel> articleNumberLabel;
    int articleNumberLayout = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutColumns();
};
