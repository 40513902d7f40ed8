#pragma once

#include "foundation/services/ServiceLocator.h"

#include <QObject>

#include <memory>

/// What fills the places that the screens of lower folders leave for a feature above them (`FeatureSlot`). While none
/// is registered, every place stays empty.
class ISlotFiller : public IService {
public:
    /// What the place of that name shows, or none to leave it empty. Its template, "Slots/" and the class name,
    /// receives it as the property `content`.
    virtual std::unique_ptr<QObject> Fill(const QString& name) = 0;
};
