#pragma once

#include "foundation/services/ServiceLocator.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

/// What each feature puts into the places that the screens of lower folders leave for it (`FeatureSlot`). A place
/// that none fills stays empty.
class FeatureSlots final : public IService {
public:
    /// The place of that name shows a new T. Its template, "Slots/" and the class name, receives it as the property
    /// `content`.
    template <std::derived_from<QObject> T>
    void Add(const QString& name) {
        _factories.insert(name, [] { return std::make_unique<T>(); });
    }

    /// None for a place that no feature fills.
    std::unique_ptr<QObject> Fill(const QString& name) const;

private:
    QHash<QString, std::function<std::unique_ptr<QObject>()>> _factories;
};
