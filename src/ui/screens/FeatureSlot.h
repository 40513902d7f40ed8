#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Page;

/// A place in a screen that a feature of a higher folder fills through `FeatureSlots`. It is as wide as it is laid out,
/// as tall as what fills it, and hidden while that has no height, so that an empty place takes no room.
class FeatureSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER _name REQUIRED)

public:
    ~FeatureSlot() override;

private:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void FollowContentHeight();
    const Page* EnclosingPage() const;

    QString _name;
    std::unique_ptr<QObject> _content;
    QPointer<QQuickItem> _view;
};
