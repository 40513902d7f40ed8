/*
 * Gives each state its name as text, and answers the check from the stored setting by way of a
 * zero timer, so it needs a running event loop.
 */
#include "platform/messaging/MessagingApp.h"

#include "platform/async/Completion.h"
#include "platform/core/Strings.h"

#include <QTimer>

QString DependenciesName(MessagingDependencies dependencies) {
    switch (dependencies) {
    case MessagingDependencies::Available:
        return u"Available"_s;
    case MessagingDependencies::UnavailableDisabled:
        return u"UnavailableDisabled"_s;
    case MessagingDependencies::UnavailableMissing:
        return u"UnavailableMissing"_s;
    case MessagingDependencies::UnavailableUpdating:
        return u"UnavailableUpdating"_s;
    }
    return {};
}

Task<MessagingDependencies> MessagingApp::CheckDependencies() {
    const Completion<MessagingDependencies> checked;
    // The answer is taken when the timer is set: SetDependencies in between changes only later
    // checks.
    QTimer::singleShot(0, [checked, answer = _dependencies] { checked.Complete(answer); });
    co_return co_await checked.Wait();
}
