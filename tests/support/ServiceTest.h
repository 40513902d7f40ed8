#pragma once

#include "foundation/events/EventSubscription.h"
#include "foundation/http/Api.h"
#include "support/PlatformTest.h"
#include "support/ScriptedHttpClient.h"

/// The bus and the REST client, over a server that the test plays by hand.
class ServiceTest : public PlatformTest {
protected:
    ServiceTest();

    template <class Service>
    static Service& Register() {
        ServiceLocator::Register(std::make_unique<Service>());
        return ServiceLocator::Find<Service>();
    }

    // Callbacks and listeners that write to `happened`, so that a test can check what came and in which order.
    auto Note(const QString& what) {
        return [this, what](const auto&...) { happened.append(what); };
    }
    FailureCallback NoteError() {
        return [this](const ApiFailure& failure) { happened.append(failure.message); };
    }
    template <class Event>
    void NoteEvent(const QString& what) {
        _events.On<Event>(Note(what));
    }

    ScriptedHttpClient http;
    QStringList happened;

private:
    EventSubscription _events;
};
