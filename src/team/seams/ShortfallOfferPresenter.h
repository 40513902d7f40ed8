#pragma once

#include <QString>

class Popup;
struct FootballActionFailure;

namespace ShortfallOfferPresenter {

/// Shows the failure in an alert. When money was short and an offer could help, `owner` closes after the alert and the
/// offer follows. Pass a QPointer as `owner` from a callback, so that the alert shows even when the popup has gone.
void Show(const FootballActionFailure& failure, Popup* owner = nullptr, const QString& playerName = {});

} // namespace ShortfallOfferPresenter
