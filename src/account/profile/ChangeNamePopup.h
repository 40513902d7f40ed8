#pragma once

#include "account/profile/PlayerRecords.h"
#include "foundation/http/Api.h"
#include "ui/popups/Popup.h"

#include <QPointer>

/// Edits the coach's display name under the server's rules: free, or at the price shown. The name that the game keeps
/// is the one that the server answers, so a name that it censored shows as it stored it.
class ChangeNamePopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString input READ Input NOTIFY changed)
    Q_PROPERTY(bool isFree READ IsFree NOTIFY changed)
    Q_PROPERTY(QString costAmount READ CostAmount NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ CanSubmit NOTIFY changed)
    Q_PROPERTY(int maxLength MEMBER MAX_DISPLAY_NAME_LENGHT CONSTANT)

public:
    /// The longest name, in UTF-16 units, as the input counts them.
    static constexpr int MAX_DISPLAY_NAME_LENGHT = 50;

    /// Without a current name, the stored one; the input starts with as much of it as fits.
    void Setup(std::optional<DisplayNameChangePolicyDto> policy, const QString& currentDisplayName,
               Callback<std::optional<ChangeDisplayNameResultDto>> onChanged);

    QString Input() const { return _input; }
    bool IsFree() const { return _policy && _policy->canChangeFree; }
    /// Empty while the change is free or its price unknown.
    QString CostAmount() const;
    bool CanSubmit() const;

    Q_INVOKABLE void SetInput(const QString& text);
    Q_INVOKABLE void OnSubmitClicked();

    /// Trimmed of white space at both ends, which a zero-width non-joiner is not.
    static QString Normalize(const QString& text);

signals:
    void changed();

private:
    static void ShowOutcome(QPointer<ChangeNamePopup> popup, const std::optional<ChangeDisplayNameResultDto>& result);

    std::optional<DisplayNameChangePolicyDto> _policy;
    QString _currentDisplayName;
    QString _input;
    Callback<std::optional<ChangeDisplayNameResultDto>> _onChanged;
    bool _isSubmitting = false;
};
