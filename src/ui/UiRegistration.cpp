/*
 * Puts one instance of each UI service into the ServiceLocator, so RegisterUi has to run before
 * code that looks them up there.
 */
#include "ui/UiRegistration.h"

#include "ui/menu/MenuPages.h"
#include "ui/rating/RateAppService.h"
#include "ui/screens/FeatureSlots.h"
#include "ui/tutorial/TutorialService.h"

void RegisterUi() {
    ServiceLocator::Register(std::make_unique<MenuPages>());
    ServiceLocator::Register(std::make_unique<FeatureSlots>());
    ServiceLocator::Register(std::make_unique<TutorialService>());
    ServiceLocator::Register(std::make_unique<RateAppService>());
}
