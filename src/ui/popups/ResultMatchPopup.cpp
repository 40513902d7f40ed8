/*
 * Shows the winner's name as the result and leads back to the menu scene.
 */
#include "ui/popups/ResultMatchPopup.h"

#include "ui/screens/SceneManager.h"

void ResultMatchPopup::Setup(const QString& winnerName) {
    _resultText = winnerName;
    emit changed();
}

void ResultMatchPopup::ReturnToMenu() {
    SceneManager::Instance()->LoadScene(SceneManager::Menu);
}
