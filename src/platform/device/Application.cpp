#include "platform/device/Application.h"

#include "platform/core/Log.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

std::stop_token Application::ExitToken() {
    return Instance()->_exit.get_token();
}

void Application::CancelFlows() {
    _exit.request_stop();
}

void Application::SetInBackground(bool isInBackground) {
    if (std::exchange(_isInBackground, isInBackground) != isInBackground) {
        emit backgroundChanged(isInBackground);
    }
}

void Application::SetFocused(bool isFocused) {
    if (std::exchange(_isFocused, isFocused) != isFocused) {
        emit focusChanged(isFocused);
    }
}

void Application::OpenUrl(const QString& url) {
    if (!QDesktopServices::openUrl(QUrl(url))) {
        Log::Warning(u"[Application] Nothing on this system opens "_s + url);
    }
}

void Application::CopyText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}
