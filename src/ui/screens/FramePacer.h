#pragma once

#include <QObject>

#include <array>
#include <chrono>

class QQuickWindow;

/// Stands in for the vertical sync where the display has none. Qt Quick's threaded render loop moves animations on by
/// one refresh interval per frame, which is the wall clock only while presenting a frame waits for the display. Where
/// frames come faster (Xvfb, or a driver that doesn't wait) a 300 ms slide would end in a third of that, and the render
/// thread would draw as fast as it can. Once the window's frames show this, its render thread waits out the rest of
/// each refresh interval after presenting a frame, as it would on a display that syncs.
class FramePacer final : public QObject {
public:
    explicit FramePacer(QQuickWindow& window);

private:
    using Moment = std::chrono::steady_clock::time_point;

    /// On the thread that presents the frames.
    void OnFrameSwapped();
    bool IsHurried(Moment now);

    QQuickWindow& _window;
    std::chrono::nanoseconds _refresh;
    std::array<Moment, 5> _recentFrames{};
    std::size_t _oldestFrame = 0;
    bool _pacing = false;
    Moment _frameDue;
};
