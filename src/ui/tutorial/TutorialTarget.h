#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

/// Lets a tutorial point at the item that it is written in. It takes no room, also in a layout.
///
///     GameButton { TutorialTarget { targetId: TutorialIds.HomePlayButton } }
///
/// An empty id is no tag, so the rows of a list can bind it. A row far below the fold exists only while it is the
/// list's `currentIndex`.
class TutorialTarget : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString targetId READ Id WRITE SetId NOTIFY targetIdChanged)

public:
    ~TutorialTarget() override;

    /// The visible control with this id; of several, the one that appeared last. Null when there is none.
    static QQuickItem* Find(const QString& targetId);

    QString Id() const { return _id; }
    void SetId(const QString& newId);

signals:
    void targetIdChanged();

private:
    void classBegin() override;
    void componentComplete() override {}

    void UpdateRegistration();
    bool Holds(const QString& targetId) const;
    void WarnOfDuplicate() const;

    QString _id;
    QPointer<QQuickItem> _control;
};
