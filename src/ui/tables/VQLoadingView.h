#pragma once

#include <QPointer>
#include <QWidget>

class QTimer;

// The "loading" header that paged lists show after their data: a spinning
// indicator that runs from creation on and again after every reuse.
class VQLoadingView : public QWidget {
    Q_OBJECT
public:
    explicit VQLoadingView(QWidget* parent = nullptr);
    ~VQLoadingView() override;

    virtual void awakeFromNib();
    virtual void prepareForReuse();

    // The spinning indicator.
    QPointer<QWidget> activityIndicator;
    bool isAnimating() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTimer* spin_;
};
