/*
 * Moves a popup from one tab to another, hiding the old page before revealing the new one. The
 * first selection is queued, so it runs after the code that is building the popup.
 */
#include "ui/popups/PopupTabController.h"

PopupTabController::PopupTabController(QList<PopupTabContent*> tabs, int defaultTabIndex) : _tabs(std::move(tabs)) {
    // With three tabs, a default of 7 becomes 2. Without tabs it becomes 0, which SelectTab turns
    // down.
    const int first = std::max(0, std::min(defaultTabIndex, static_cast<int>(_tabs.size()) - 1));
    QMetaObject::invokeMethod(this, [this, first] { SelectTab(first); }, Qt::QueuedConnection);
}

void PopupTabController::SelectTab(int index) {
    if (index < 0 || index >= _tabs.size() || index == _selectedIndex) {
        return;
    }
    // Null for a tab without a page, and for the index -1 before the first selection.
    if (PopupTabContent* previous = _tabs.value(_selectedIndex)) {
        previous->OnHide();
    }
    _selectedIndex = index;
    emit selectedIndexChanged();
    if (PopupTabContent* next = _tabs.at(index)) {
        next->OnReveal();
    }
}
