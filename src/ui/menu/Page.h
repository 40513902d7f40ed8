#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The deciding half of a menu page. Its template, "Pages/" and the class name, receives it as the property `page`.
class Page : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu scene")

public:
    void Show() { OnPageShow(); }
    void Hide() { OnPageHide(); }

protected:
    virtual void OnPageShow() {}
    virtual void OnPageHide() {}
};
