#pragma once

#include "support/ServiceTest.h"
#include "support/WindowDriver.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/TemplateLoader.h"

#include <QQmlEngine>
#include <QQuickWindow>

/// An empty window with a popup stack, for a screen on its own against answers that the test writes.
class ScreenTest : public ServiceTest, public WindowDriver {
protected:
    ScreenTest();
    void TearDown() override;

    QQuickWindow& Window() const override { return *_window; }
    void Pass(TimeSpan span) override { clock.Advance(span); }

    AudioManager audio;
    QQmlEngine engine;
    TemplateLoader templates{engine};
    std::optional<PopupManager> popups;

private:
    std::unique_ptr<QQuickWindow> _window = std::make_unique<QQuickWindow>();
};
