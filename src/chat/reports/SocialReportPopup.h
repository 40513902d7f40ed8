#pragma once

#include "chat/api/SocialApiClient.h"
#include "chat/reports/SocialReasonItem.h"
#include "chat/widgets/SocialModal.h"
#include "ui/kit/lists/RowModel.h"

#include <QPointer>

/// The report of a coach or of one chat message to the game's moderators: one of the reasons that the server offers
/// for the target's kind, and an optional description. The report is sent once; a failed one goes again as it was
/// first sent, under the same id, so that the server takes it once.
class SocialReportPopup : public SocialModal {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QAbstractItemModel* reasons READ ReasonRows CONSTANT)
    Q_PROPERTY(QString description READ Description NOTIFY descriptionReplaced)
    Q_PROPERTY(int descriptionLength READ DescriptionLimit CONSTANT)
    Q_PROPERTY(bool hasReasons READ HasReasons NOTIFY formChanged)
    Q_PROPERTY(bool canSubmit READ CanSubmit NOTIFY formChanged)
    Q_PROPERTY(bool isLocked READ IsLocked NOTIFY formChanged)
    Q_PROPERTY(bool isCompleted READ IsCompleted NOTIFY formChanged)

public:
    static constexpr int DescriptionLength = 500;
    static inline const QString UserKind = u"user"_s;
    static inline const QString MessageKind = u"message"_s;

    /// Once, right after the dialog is shown. `kind` is "user" or "message"; a message's `version` is the one that
    /// the coach saw, a coach has none.
    void Setup(SocialApiClient& client, const QString& kind, const QString& targetId, std::optional<int> version);

    /// The report's own id, made anew for each dialog.
    const QString& RequestId() const { return _requestId; }

    QAbstractItemModel* ReasonRows() { return &_reasonRows; }
    QString Description() const { return _description; }
    int DescriptionLimit() const { return DescriptionLength; }
    /// The server has offered reasons, so there is a report to write.
    bool HasReasons() const { return !_reasons.isEmpty(); }
    /// A reason is chosen and nothing is on its way.
    bool CanSubmit() const { return !_selected.isEmpty() && !_submitting && !_completed; }
    /// Sent once, the choice and the description stay as they went.
    bool IsLocked() const { return _submitting || _completed || _submittedReason.has_value(); }
    bool IsCompleted() const { return _completed; }

    Q_INVOKABLE void OnReasonClicked(const QString& code);
    Q_INVOKABLE void OnDescriptionEdited(const QString& text);
    Q_INVOKABLE void OnSubmitClicked();

signals:
    void formChanged();
    /// The description was set by the dialog, not typed.
    void descriptionReplaced();

private:
    static Task<> LoadReasons(QPointer<SocialReportPopup> self);
    static Task<> Submit(QPointer<SocialReportPopup> self);
    void Select(const QString& code);
    void Complete();
    void RenderReasons();
    /// Whether the dialog still stands: not closing nor closed.
    bool Alive() const { return !IsClosing() && !IsClosed(); }

    SocialApiClient* _api = nullptr;
    QString _kind;
    QString _target;
    std::optional<int> _version;
    QString _requestId;
    QList<ReportReasonDto> _reasons;
    RowModel<SocialReasonItem> _reasonRows;
    QString _selected;
    QString _description;
    /// Frozen by the first submission, and sent again as they are.
    std::optional<QString> _submittedReason;
    QString _submittedDescription;
    bool _submitting = false;
    bool _completed = false;
};
