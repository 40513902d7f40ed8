/*
 * Setup stores the label and the action; confirming hands that action to OnClosed before Close.
 */
#include "chat/widgets/SocialConfirmPopup.h"

void SocialConfirmPopup::Setup(const QString& heading, const QString& description, const QString& action,
                               Action<> confirmed) {
    _confirmLabel = action;
    _confirmed = std::move(confirmed);
    SetHeading(heading, description);
}

void SocialConfirmPopup::OnConfirmClicked() {
    // Only the first click counts; afterwards cancelling does nothing either.
    if (std::exchange(_chosen, true)) {
        return;
    }
    OnClosed(std::exchange(_confirmed, {}));
    Close();
}

void SocialConfirmPopup::OnCancelClicked() {
    if (!_chosen) {
        Close();
    }
}
