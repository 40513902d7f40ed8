/*
 * Turns the texts that a template wrote into an InfoPanelData into an open InfoPopup.
 */
#include "ui/popups/InfoPopup.h"

#include "ui/popups/PopupManager.h"

void InfoPopup::Setup(const QString& title, const QString& description) {
    _title = title;
    _description = description;
    emit changed();
}

void InfoPanelData::OpenInfoPopup() const {
    PopupManager::Show<InfoPopup>(_title, _description);
}
