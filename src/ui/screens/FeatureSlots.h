#pragma once

#include "foundation/services/ServiceLocator.h"

#include <QHash>
#include <QObject>
#include <QString>

class Page;

#include <functional>
#include <memory>

/// What each feature puts into the places that the screens of lower folders leave for it (`FeatureSlot`). A place
/// that none fills stays empty.
class FeatureSlots final : public IService {
public:
    /// The place of that name shows a new T, made for the menu page that holds the place (null outside the pages) when
    /// it takes one. Its template, "Slots/" and the class name, receives it as the property `content`.
    template <std::derived_from<QObject> T>
    void Add(const QString& name) {
        _factories.insert(name, [](const Page* page) {
            if constexpr (std::constructible_from<T, const Page*>) {
                return std::make_unique<T>(page);
            } else {
                return std::make_unique<T>();
            }
        });
    }

    /// None for a place that no feature fills.
    std::unique_ptr<QObject> Fill(const QString& name, const Page* page) const;

private:
    QHash<QString, std::function<std::unique_ptr<QObject>(const Page*)>> _factories;
};
