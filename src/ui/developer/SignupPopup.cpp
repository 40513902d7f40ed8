/*
 * Keeps the form's number, error and submit state together, and emits changed after each update so
 * that QML reads them anew.
 */
#include "ui/developer/SignupPopup.h"

#include "platform/core/Strings.h"

namespace {

constexpr int MobileNumberLength = 11;

// Returns the first fault, and an empty text for a valid number: "0812" is told about its length,
// not its prefix.
QString FaultOf(const QString& mobileNumber) {
    if (mobileNumber.size() != MobileNumberLength) {
        return u"Mobile number must be exactly 11 characters long."_s;
    }
    if (!mobileNumber.startsWith(u"09")) {
        return u"Mobile number must start with '09'."_s;
    }
    if (!std::ranges::all_of(mobileNumber, [](QChar character) { return character.isDigit(); })) {
        return u"Mobile number must contain only digits."_s;
    }
    return {};
}

} // namespace

void SignupPopup::EnableSubmitButton() {
    _errorText.clear();
    _canSubmit = true;
    emit changed();
}

void SignupPopup::ValidateMobileNumber(const QString& input) {
    _mobileNumber = input;
    _errorText = FaultOf(input);
    _canSubmit = _errorText.isEmpty();
    emit changed();
}

void SignupPopup::OnSubmitClicked() {
    // Turned off before the signal, so a subscriber that calls EnableSubmitButton straight away
    // isn't overruled.
    _canSubmit = false;
    emit changed();
    emit mobileNumberSubmitted(_mobileNumber);
}
