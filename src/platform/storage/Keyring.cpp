/*
 * Turns the keychain library's asynchronous jobs into plain calls: Run spins a nested event loop
 * until the job finishes or the patience runs out. Other events are handled meanwhile.
 */
#include "platform/storage/Keyring.h"

#include "platform/core/Strings.h"
#include "platform/device/SessionBus.h"
#include "platform/time/Timer.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

const QString Service = u"Kickvale"_s;
constexpr TimeSpan Patience = 2s;

/// True when the job succeeded in time. The job deletes itself once it ends, which may be long after.
bool Run(QKeychain::Job* job, const QString& entry) {
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] { loop.exit(job->error()); });
    Timer patience;
    patience.Once(Patience, [&loop] { loop.exit(QKeychain::OtherError); });
    job->setKey(entry);
    job->start();
    return loop.exec() == QKeychain::NoError;
}

} // namespace

QByteArray Keyring::Read(const QString& entry) const {
    if (!HasSessionBus()) {
        return {};
    }
    QByteArray secret;
    // Destroyed before `secret` on return, which cuts the connection: a job that finishes after
    // the timeout can't write into a dead variable.
    const QObject listener;
    auto* job = new QKeychain::ReadPasswordJob(Service);
    QObject::connect(job, &QKeychain::Job::finished, &listener, [&] { secret = job->binaryData(); });
    return Run(job, entry) ? secret : QByteArray();
}

bool Keyring::Write(const QString& entry, const QByteArray& secret) const {
    if (!HasSessionBus()) {
        return false;
    }
    auto* job = new QKeychain::WritePasswordJob(Service);
    job->setBinaryData(secret);
    // False after a timeout doesn't prove that nothing was stored, as the job may still finish.
    return Run(job, entry);
}
