/*
 * Runs the factory kept under the place's name, so each call makes a new object.
 */
#include "ui/screens/FeatureSlots.h"

std::unique_ptr<QObject> FeatureSlots::Fill(const QString& name, const Page* page) const {
    const auto factory = _factories.constFind(name);
    return factory == _factories.cend() ? nullptr : (*factory)(page);
}
