#pragma once

#include "platform/values/Decimal.h"

#include <QString>

class IPrefsData {
public:
    virtual ~IPrefsData() = default;

    /// Writes to the preferences store without flushing it.
    virtual void Save() const = 0;
    virtual void Load() = 0;
};

/// The name under which a key class is stored: its own, without the namespace.
QString PrefsKeyOf(const IPrefsData& data);

/// A snapshot of one stored value. A key is an empty class on one of the typed bases: `struct Level : IntData {};`
template <class T>
class PrefsData : public IPrefsData {
public:
    using ValueType = T;

    T Value{};

    QString Key() const { return PrefsKeyOf(*this); }

protected:
    virtual T DefaultValue() const { return T{}; }
};

/// A value of a kind that the preferences store holds directly or as a plain text.
template <class T>
class ScalarData : public PrefsData<T> {
public:
    void Save() const override;
    void Load() override;
};

using IntData = ScalarData<int>;
using BoolData = ScalarData<bool>;
using FloatData = ScalarData<float>;
using StringData = ScalarData<QString>;
using LongData = ScalarData<qint64>;
using DecimalData = ScalarData<Decimal>;

/// A text that is encrypted at rest.
class SecretData : public PrefsData<QString> {
public:
    void Save() const override;
    void Load() override;
};
