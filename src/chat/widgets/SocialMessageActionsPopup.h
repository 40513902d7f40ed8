#pragma once

#include "chat/api/ChatRecords.h"
#include "chat/widgets/SocialModal.h"
#include "platform/core/Strings.h"

/// What the coach can do with one message: reply, edit, delete or report it, as far as the room and the message
/// allow. It also shows a quoted message on its own, with no actions.
class SocialMessageActionsPopup : public SocialModal {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString preview READ Preview NOTIFY headingChanged)
    Q_PROPERTY(int previewHeight READ PreviewHeight NOTIFY headingChanged)
    Q_PROPERTY(bool canReply READ CanReply NOTIFY headingChanged)
    Q_PROPERTY(bool canEdit READ CanEdit NOTIFY headingChanged)
    Q_PROPERTY(bool canDelete READ CanDelete NOTIFY headingChanged)
    Q_PROPERTY(bool canReport READ CanReport NOTIFY headingChanged)

public:
    /// An action without a callback is not offered. The chosen one runs after the sheet has gone.
    void Setup(const MessageDto& message, bool mine, bool writable, Action<> reply, Action<> edit, Action<> remove,
               Action<> report);
    /// The whole message, for reading the one that a reply quotes.
    void ShowReference(const MessageDto& message);

    QString Preview() const { return _preview; }
    /// The most that the preview takes before it scrolls, in points.
    int PreviewHeight() const { return _previewHeight; }
    bool CanReply() const { return static_cast<bool>(_reply); }
    bool CanEdit() const { return static_cast<bool>(_edit); }
    bool CanDelete() const { return static_cast<bool>(_remove); }
    bool CanReport() const { return static_cast<bool>(_report); }

    Q_INVOKABLE void OnReplyClicked() { Choose(_reply); }
    Q_INVOKABLE void OnEditClicked() { Choose(_edit); }
    Q_INVOKABLE void OnDeleteClicked() { Choose(_remove); }
    Q_INVOKABLE void OnReportClicked() { Choose(_report); }

private:
    void Choose(Action<>& action);

    QString _preview;
    int _previewHeight = 0;
    Action<> _reply;
    Action<> _edit;
    Action<> _remove;
    Action<> _report;
    bool _chosen = false;
};
