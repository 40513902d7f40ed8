#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The deciding half of a menu page. Its template, "Pages/" and the class name, receives it as the property `page`.
/// It is shown while the pager rests on it; its clocks follow that through `Countdown`.
class Page : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu scene")

public:
    bool IsShown() const { return _isShown; }
    void Show() {
        SetShown(true);
        OnPageShow();
    }
    void Hide() {
        SetShown(false);
        OnPageHide();
    }

signals:
    void shownChanged();

protected:
    virtual void OnPageShow() {}
    virtual void OnPageHide() {}

private:
    void SetShown(bool isShown) {
        if (std::exchange(_isShown, isShown) != isShown) {
            emit shownChanged();
        }
    }

    bool _isShown = false;
};
