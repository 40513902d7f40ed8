#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A page of a tabbed popup.
class PopupTabContent : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void OnReveal() {}
    virtual void OnHide() {}
};

/// Which tab of a popup is open. The template shows the page at `selectedIndex`.
class PopupTabController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its popup")
    Q_PROPERTY(int selectedIndex READ SelectedIndex NOTIFY selectedIndexChanged)

public:
    /// A tab that needs no page is null. The default tab is selected once the popup has been set up.
    explicit PopupTabController(QList<PopupTabContent*> tabs, int defaultTabIndex = 0);

    int SelectedIndex() const { return _selectedIndex; }

    Q_INVOKABLE void SelectTab(int index);

signals:
    void selectedIndexChanged();

private:
    QList<PopupTabContent*> _tabs;
    int _selectedIndex = -1;
};
