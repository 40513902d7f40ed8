#include "ui/tutorial/MenuTutorialStarter.h"

#include "ui/tutorial/TutorialService.h"

void MenuTutorialStarter::componentComplete() {
    if (auto* tutorials = ServiceLocator::TryFind<TutorialService>()) {
        tutorials->Play(TutorialSequence::Load(_sequence));
    }
}
