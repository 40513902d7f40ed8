#pragma once

#include "platform/time/Timer.h"

#include <QObject>
#include <QPointer>

class Page;

/// A clock that a screen shows by the second. It beats only while the page that it was made for is shown and the game
/// is in the foreground, since a change to a hidden item still costs a frame; when shown again it calls back at once,
/// so that nothing stale is seen, and beats on from there. Made for no page (a popup's), it minds the background only.
class Countdown : public QObject {
    Q_OBJECT

public:
    explicit Countdown(const Page* page = nullptr);

    void Every(TimeSpan interval, Action<> callback);
    void Stop();
    /// Also while it waits for its page.
    bool IsRunning() const { return static_cast<bool>(_callback); }

private:
    bool IsShown() const;
    void Follow();
    void Beat();

    QPointer<const Page> _page;
    bool _hasPage;
    Timer _timer;
    TimeSpan _interval{};
    /// The monotonic time of the next beat, which a wait for the page may have passed.
    TimeSpan _due{};
    Action<> _callback;
};
