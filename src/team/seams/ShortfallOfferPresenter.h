#pragma once

#include <QString>

class Popup;
struct ApiFailure;

namespace ShortfallOfferPresenter {

/// Shows the failure in an alert. When money was short and the failure carries an offer, `owner` closes after the alert
/// and the offer follows. Pass a QPointer as `owner` from a callback, so that the alert shows even when the popup has
/// gone.
void Show(const ApiFailure& failure, Popup* owner = nullptr, const QString& playerName = {});

} // namespace ShortfallOfferPresenter
