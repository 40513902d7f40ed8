/*
 * Waits for `componentComplete`, as QML has assigned `sequence` by then.
 */
#include "ui/tutorial/MenuTutorialStarter.h"

#include "ui/tutorial/TutorialService.h"

void MenuTutorialStarter::componentComplete() {
    ServiceLocator::Find<TutorialService>().Play(TutorialSequence::Load(_sequence));
}
