#pragma once

#include "foundation/events/EventSubscription.h"
#include "foundation/events/Events.h"
#include "foundation/http/Api.h"

#include <QHash>

/// The server's copy of a document for each key, such as a team. Screens share a copy and may write into it.
///
/// Callers who ask while a read is under way share it. An invalidation starts a new generation: a read begun before
/// it holds nothing, and its callers are answered by a read of the new one. A change whose outcome is unknown
/// invalidates every copy, as it may leave one that invites paying for the change again.
template <class Document, class Key = QString>
class CachedDocument {
public:
    using Copy = std::shared_ptr<Document>;

    /// `onRead` sees each copy that a read brings, after its callers.
    explicit CachedDocument(Action<const Document&> onRead = {}) : _onRead(std::move(onRead)) {
        _events.On<UnknownOutcomeEvent>([this] { Invalidate(); });
    }
    Q_DISABLE_COPY_MOVE(CachedDocument)

    /// Null while none is held.
    Copy Held(const Key& key) const { return _copies.value(key); }

    /// Holds what a change answered with.
    void Hold(const Key& key, Copy copy) { _copies.insert(key, std::move(copy)); }

    /// Sends a change, holds the copy that it answers with, and then hands that copy on.
    void Change(const Key& key, const ApiCall& call, SharedCallback<Document> onChanged, FailureCallback onFailure) {
        Api::Send<Copy>(
            call,
            [=, this](const Copy& copy) {
                Hold(key, copy);
                onChanged(copy);
            },
            std::move(onFailure));
    }

    void Invalidate() {
        _copies.clear();
        ++_generation;
    }

    /// Answers at once from the held copy, or else by the read of `call`. `Answer` is the copy itself, the document,
    /// or an optional document, which alone takes an answer of null for none.
    template <class Answer>
    void Get(const Key& key, const ApiCall& call, Callback<Answer> callback, FailureCallback onFailure) {
        Join(key, call, {[=](const Copy& copy) { Deliver(copy, call.fallback, callback, onFailure); }, onFailure});
    }

private:
    struct Waiter {
        Action<const Copy&> answer;
        FailureCallback onFailure;
    };
    using Read = std::pair<Key, int>;

    template <class Answer>
    static void Deliver(const Copy& copy, const QString& fallback, const Callback<Answer>& callback,
                        const FailureCallback& onFailure) {
        if constexpr (std::same_as<Answer, std::optional<Document>>) {
            Api::AnswerWith(copy ? Answer(*copy) : Answer(), fallback, callback, onFailure);
        } else if (!copy) {
            onFailure({.message = fallback});
        } else if constexpr (std::same_as<Answer, Copy>) {
            Api::AnswerWith(copy, fallback, callback, onFailure);
        } else {
            Api::AnswerWith(*copy, fallback, callback, onFailure);
        }
    }

    void Join(const Key& key, const ApiCall& call, const Waiter& waiter) {
        if (const Copy copy = Held(key)) {
            waiter.answer(copy);
            return;
        }
        const Read read{key, _generation};
        const bool isUnderWay = _reads.contains(read);
        _reads[read].append(waiter);
        if (isUnderWay) {
            return;
        }
        Api::Send<std::optional<Copy>>(
            call, [=, this](const std::optional<Copy>& copy) { Finish(read, call, copy.value_or(nullptr)); },
            [=, this](const ApiFailure& failure) { Finish(read, call, nullptr, failure); });
    }

    void Finish(const Read& read, const ApiCall& call, const Copy& copy,
                const std::optional<ApiFailure>& failure = {}) {
        const QList<Waiter> waiters = _reads.take(read);
        if (read.second != _generation) {
            for (const Waiter& waiter : waiters) {
                Join(read.first, call, waiter);
            }
            return;
        }
        if (copy) {
            _copies.insert(read.first, copy);
        }
        for (const Waiter& waiter : waiters) {
            failure ? waiter.onFailure(*failure) : waiter.answer(copy);
        }
        if (copy) {
            _onRead(*copy);
        }
    }

    QHash<Key, Copy> _copies;
    QHash<Read, QList<Waiter>> _reads;
    int _generation = 0;
    const Action<const Document&> _onRead;
    EventSubscription _events;
};
