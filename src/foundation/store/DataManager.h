#pragma once

#include "foundation/store/PrefsData.h"
#include "platform/storage/Preferences.h"

#include <concepts>

/// Reads and writes the keys of the store. Nothing is cached, and every write is flushed.
namespace DataManager {

template <std::derived_from<IPrefsData> Data>
Data Load() {
    Data data;
    data.Load();
    return data;
}

inline void Save(const IPrefsData& data) {
    data.Save();
    Preferences::Instance()->Flush();
}

template <std::derived_from<IPrefsData> Data>
typename Data::ValueType Get() {
    return Load<Data>().Value;
}

template <std::derived_from<IPrefsData> Data>
void Set(typename Data::ValueType value) {
    Data data;
    data.Value = std::move(value);
    Save(data);
}

} // namespace DataManager
