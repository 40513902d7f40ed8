#pragma once

#include "support/Testing.h"

#include <QPointF>

class QQuickItem;
class QQuickWindow;

/// Uses a window as a player would. Items are named by paths of object names, "AlertPopup/okay": each name lies
/// somewhere below the one before, a popup or page goes by its class, and "row#2" is the third visible "row".
/// Whatever doesn't come about in time throws, which ends the test.
class WindowDriver {
public:
    virtual ~WindowDriver() = default;

    /// The visible item at that path right now, or null.
    QQuickItem* Find(const QString& path) const;
    QList<QQuickItem*> FindAll(const QString& path) const;

    /// The texts of all visible labels at or below that path, a line each, as they were handed to the labels.
    QString TextOf(const QString& path = {}) const;

    /// Runs the game, its clock included, until the condition holds.
    void Await(const QString& what, const std::function<bool()>& condition);
    QQuickItem& Await(const QString& path);
    void AwaitGone(const QString& path);
    void AwaitText(const QString& path, const QString& part);
    /// Until every visible remote picture has arrived.
    void AwaitPictures();

    /// Waits until the item at that path is there, meanwhile scrolling the lists in sight down half a view at a time,
    /// as a player looks for a row below the fold.
    void ScrollToward(const QString& path);
    /// Waits until the item is there, enabled, at rest, not under a wait popup and the popups take clicks again,
    /// scrolls to it, and gives its centre in the window.
    QPointF Reach(const QString& path);
    /// Clicks the item once it is within reach.
    void Tap(const QString& path);
    /// Two clicks with no time between them.
    void DoubleTap(const QString& path);
    /// Taps the field and types the Latin text over what it held, key by key.
    void Type(const QString& path, const QString& text);
    void TapAt(QPointF windowPosition);
    void TapBackground();
    void Drag(const QString& path, QPointF distanceInPoints);

    /// Saves a picture of the window in build/screens/, once the animations have had their time.
    void Screenshot(const QString& name);
    /// The same at the window's height, then at 860 points ("-860" after the name), and back to the height it had.
    void ScreenshotTallToo(const QString& name);

protected:
    virtual QQuickWindow& Window() const = 0;

    /// Moves the game's clocks.
    virtual void Pass(TimeSpan span) = 0;

private:
    void Run(std::chrono::milliseconds duration);
};
