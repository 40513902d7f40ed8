/*
 * Takes the report dialog from loading the reasons to the thanks. Setup fixes the target and the
 * report's id, then starts LoadReasons, whose answer fills the cards from which the choice for
 * Submit is made. Both coroutines hold the popup through a QPointer and test it again after their
 * wait, because the dialog may have closed or been destroyed meanwhile. The first Submit copies
 * the choice and the text; from then on edits are turned away, while a failed report can still be
 * sent again.
 */
#include "chat/reports/SocialReportPopup.h"

#include "chat/widgets/SocialPresentation.h"

#include <QUuid>

namespace {

const QString SubtitleText = u"علت گزارش را انتخاب کن؛ بررسی با مدیر بازی است."_s;
const QString LoadingText = u"در حال دریافت علت‌ها…"_s;
const QString OptionalText = u"توضیحات اختیاری است."_s;
const QString NoReasonsText = u"در حال حاضر علتی برای گزارش موجود نیست."_s;
const QString SubmittingText = u"در حال ثبت گزارش…"_s;
const QString ThanksText =
    u"گزارشت ثبت شد. ممنون که به سلامت بازی کمک می‌کنی."_s;
const QString SentText = u"گزارش برای بررسی مدیر ارسال شد."_s;

} // namespace

void SocialReportPopup::Setup(SocialApiClient& client, const QString& kind, const QString& targetId,
                              std::optional<int> version) {
    _api = &client;
    _kind = kind;
    _target = targetId;
    _version = version;
    _requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    SetHeading(kind == UserKind ? u"گزارش مربی"_s : u"گزارش پیام"_s, SubtitleText);
    Start(LoadReasons(this));
}

// Has no guard of its own: a second read replaces the cards when it ends.
Task<> SocialReportPopup::LoadReasons(QPointer<SocialReportPopup> self) {
    self->SetRetry({});
    self->SetStatus(LoadingText, false);
    try {
        const ReasonsDto answer = co_await self->_api->GetReportReasonsAsync(self->_kind);
        if (self && self->Alive()) {
            self->_reasons = answer.items.value_or(QList<ReportReasonDto>());
            self->RenderReasons();
            self->SetStatus(self->_reasons.isEmpty() ? NoReasonsText : OptionalText, false);
            emit self->formChanged();
        }
    } catch (const std::exception&) {
        if (self && self->Alive()) {
            self->SetStatus(SocialPresentation::Error(std::current_exception()), true);
            self->SetRetry([self] { Start(LoadReasons(self)); });
        }
    }
}

// Rebuilds the whole list, as the selected flag lives in the rows: choosing B after A has to clear
// A's card too.
void SocialReportPopup::RenderReasons() {
    QList<SocialReasonItem> rows;
    for (const ReportReasonDto& reason : _reasons) {
        rows.append(SocialReasonItem::Reason(reason, _selected));
    }
    _reasonRows.Set(std::move(rows));
}

void SocialReportPopup::OnReasonClicked(const QString& code) {
    Select(code);
}

void SocialReportPopup::Select(const QString& code) {
    if (IsLocked()) {
        return;
    }
    _selected = code;
    RenderReasons();
    emit formChanged();
}

void SocialReportPopup::OnDescriptionEdited(const QString& text) {
    if (IsLocked()) {
        return;
    }
    // A paste of 620 characters is cut to 500 and so differs from the text given; the signal then
    // makes the view read the kept text back. Text within the limit signals nothing.
    _description = text.left(DescriptionLength);
    if (_description != text) {
        emit descriptionReplaced();
    }
}

void SocialReportPopup::OnSubmitClicked() {
    Start(Submit(this));
}

Task<> SocialReportPopup::Submit(QPointer<SocialReportPopup> self) {
    // The flag below is set before the wait, so a second click during the send ends here.
    if (self->_submitting || self->_completed || self->_selected.isEmpty()) {
        co_return;
    }
    self->_submitting = true;
    // A failed send leaves the copy set, so the next click repeats the same reason and trimmed
    // text, whatever the fields hold.
    if (!self->_submittedReason) {
        self->_submittedReason = self->_selected;
        self->_submittedDescription = self->_description.trimmed();
    }
    emit self->formChanged();
    self->SetStatus(SubmittingText, false);
    try {
        co_await self->_api->ReportAsync(self->_kind, self->_target, *self->_submittedReason,
                                         self->_submittedDescription, self->_requestId, self->_version);
        if (self && self->Alive()) {
            self->Complete();
        }
    } catch (const std::exception&) {
        if (self && self->Alive()) {
            self->SetStatus(SocialPresentation::Error(std::current_exception()), true);
        }
    }
    // Reached after success and failure alike. After a failure CanSubmit turns true again although
    // IsLocked stays true; after a success `_completed` keeps both as they are.
    if (self) {
        self->_submitting = false;
        emit self->formChanged();
    }
}

void SocialReportPopup::Complete() {
    _completed = true;
    SetRetry({});
    SetHeading(Title(), SentText);
    SetStatus(ThanksText, false);
    emit formChanged();
}
