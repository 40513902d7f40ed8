#pragma once

#include "account/settings/FittedPopup.h"
#include "account/settings/SettingsLinkItem.h"
#include "ui/kit/lists/RowModel.h"

/// Music and sound effects, the way to the notification settings, the support id to copy, and the support and social
/// links. The links, the audio settings and the id are read once, as it opens.
class SettingsPopup : public FittedPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(bool musicOn READ MusicOn NOTIFY changed)
    Q_PROPERTY(bool sfxOn READ SfxOn NOTIFY changed)
    Q_PROPERTY(QString supportIdText READ SupportIdText CONSTANT)
    Q_PROPERTY(bool canCopySupportId READ CanCopySupportId CONSTANT)
    Q_PROPERTY(QAbstractItemModel* supportLinks READ SupportLinks CONSTANT)
    Q_PROPERTY(QAbstractItemModel* socialLinks READ SocialLinks CONSTANT)

public:
    SettingsPopup();

    bool MusicOn() const { return _musicOn; }
    bool SfxOn() const { return _sfxOn; }
    QString SupportIdText() const;
    bool CanCopySupportId() const { return !_supportId.isEmpty(); }
    QAbstractItemModel* SupportLinks() { return &_supportLinks; }
    QAbstractItemModel* SocialLinks() { return &_socialLinks; }

    Q_INVOKABLE void SetMusicOn(bool on);
    Q_INVOKABLE void SetSfxOn(bool on);
    Q_INVOKABLE void OpenNotificationSettings();
    Q_INVOKABLE void CopySupportId();
    Q_INVOKABLE void OpenLink(int link);

signals:
    void changed();

private:
    /// As they were when the popup opened.
    SettingsLinks _links;
    QString _supportId;
    bool _musicOn = true;
    bool _sfxOn = true;
    RowModel<SettingsLinkItem> _supportLinks;
    RowModel<SettingsLinkItem> _socialLinks;
};
