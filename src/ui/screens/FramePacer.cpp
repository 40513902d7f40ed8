#include "ui/screens/FramePacer.h"

#include "platform/core/Log.h"

#include <QQuickWindow>
#include <QScreen>
#include <QThread>

#include <thread>

namespace {

using namespace std::chrono;

nanoseconds RefreshInterval(const QQuickWindow& window) {
    const double rate = window.screen() ? window.screen()->refreshRate() : 0;
    return duration_cast<nanoseconds>(duration<double>(1 / (rate >= 1 ? rate : 60)));
}

} // namespace

FramePacer::FramePacer(QQuickWindow& window) : _window(window), _refresh(RefreshInterval(window)) {
    connect(&window, &QQuickWindow::frameSwapped, this, &FramePacer::OnFrameSwapped, Qt::DirectConnection);
}

void FramePacer::OnFrameSwapped() {
    // Where frames are drawn on the main thread, animations follow the wall clock already.
    if (QThread::currentThread() == _window.thread()) {
        disconnect(&_window, &QQuickWindow::frameSwapped, this, &FramePacer::OnFrameSwapped);
        return;
    }
    const Moment now = steady_clock::now();
    if (_pacing) {
        // A frame that missed its moment waits for the next one, as a late frame waits for the next vertical sync.
        if (now > _frameDue) {
            _frameDue += ((now - _frameDue) / _refresh + 1) * _refresh;
        }
        std::this_thread::sleep_until(_frameDue);
        _frameDue += _refresh;
    } else if (IsHurried(now)) {
        _pacing = true;
        _frameDue = now + _refresh;
        QMetaObject::invokeMethod(this, [] {
            Log::Info(u"[FramePacer] The display doesn't wait for the vertical sync: frames are paced instead"_s);
        });
    }
}

/// Frames that a display shows at its refresh rate span that many intervals, whatever jitter each one has.
bool FramePacer::IsHurried(Moment now) {
    const Moment oldest = std::exchange(_recentFrames[_oldestFrame], now);
    _oldestFrame = (_oldestFrame + 1) % _recentFrames.size();
    return oldest != Moment() && now - oldest < _refresh * _recentFrames.size() * 9 / 10;
}
