#pragma once

#include "platform/core/Action.h"
#include "platform/core/Strings.h"
#include "platform/time/Timer.h"

#include <QObject>
#include <QPointer>

class QQuickItem;

/// One rewarded video as an ad network plays it: a clip over the whole window with a countdown and a close control.
/// It starts playing at once; closing it before the end is a dismissal.
class RewardedClip final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY changed)
    Q_PROPERTY(QString network READ Network CONSTANT)
    Q_PROPERTY(int duration READ Duration CONSTANT)

public:
    static constexpr int DurationSeconds = 15;

    struct Listener {
        Action<> onStarted;
        Action<> onClicked;
        /// Whether the player watched to the end.
        Action<bool> onEnded;
        Action<QString> onFailed;
    };

    /// A non-empty `failure` ends the clip with that failure a moment after it started.
    RewardedClip(QString network, Listener listener, const QString& failure, QObject* parent);
    ~RewardedClip() override;

    int Duration() const { return DurationSeconds; }
    int SecondsLeft() const { return _secondsLeft; }
    const QString& Network() const { return _network; }
    bool IsPlaying() const { return _isPlaying; }

    /// The close control: a dismissal while it plays.
    Q_INVOKABLE void close();
    /// A tap on the picture.
    Q_INVOKABLE void click();

signals:
    void changed();

private:
    void CountDown();
    void End();

    QString _network;
    Listener _listener;
    int _secondsLeft = DurationSeconds;
    bool _isPlaying = true;
    Timer _countdown;
    Timer _failure;
    /// Null where there is no window to draw on: the clip plays all the same.
    QPointer<QQuickItem> _picture;
};
