#pragma once

#include "platform/net/Reachability.h"
#include "platform/time/Timer.h"

#include <QObject>

#include <functional>

class FirebaseService;

/// Drives the messaging service once a second for the whole run: a push registration pass while the network is
/// reachable, and a retry of the pending work when the network comes back or the game returns from the background.
/// It disposes of the service when the game quits.
class FirebaseServiceRunner final : public QObject {
public:
    explicit FirebaseServiceRunner(FirebaseService& service,
                                   std::function<Reachability()> reachability = CurrentReachability);
    ~FirebaseServiceRunner() override;

    FirebaseService& Service() const { return _service; }

private:
    void Tick();

    FirebaseService& _service;
    std::function<Reachability()> _reachability;
    Reachability _last;
    Timer _ticks;
};
