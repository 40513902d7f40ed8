/*
 * Turns timer ticks, background changes and the application's quitting into calls on the service.
 * It holds the service by reference, so it must not outlive it.
 */
#include "account/messaging/FirebaseServiceRunner.h"

#include "account/messaging/FirebaseService.h"
#include "platform/device/Application.h"

#include <QCoreApplication>

// _last reads the member _reachability, since the parameter has been moved from; the member must
// therefore stay declared before _last.
FirebaseServiceRunner::FirebaseServiceRunner(FirebaseService& service, std::function<Reachability()> reachability)
    : _service(service), _reachability(std::move(reachability)), _last(_reachability()) {
    setObjectName(u"Firebase Services"_s);
    connect(Application::Instance(), &Application::backgroundChanged, this, [this](bool isInBackground) {
        if (!isInBackground) {
            _service.RetryPushRegistration();
        }
    });
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { _service.Dispose(); });
    Tick();
    _ticks.Every(1s, [this] { Tick(); });
}

FirebaseServiceRunner::~FirebaseServiceRunner() {
    _service.Dispose();
}

void FirebaseServiceRunner::Tick() {
    const Reachability now = _reachability();
    // Only the step from none to reachable retries: none, none, reachable gives one retry, on the
    // third tick. It comes before the pass below, which can then take up the retried work in the
    // same tick.
    if (_last == Reachability::None && now != Reachability::None) {
        _service.RetryPushRegistration();
    }
    _last = now;
    if (now != Reachability::None) {
        Start(_service.SyncPushRegistrationAsync());
    }
}
