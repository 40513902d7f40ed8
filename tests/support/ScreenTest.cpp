/*
 * Sets up a shown window of fixed size, with pictures loaded from a made-up address, and takes it
 * down again in order.
 */
#include "support/ScreenTest.h"

#include "foundation/images/ImageLoaderService.h"

#include <QQuickItem>

ScreenTest::ScreenTest() {
    ServiceLocator::Register(std::make_unique<ImageLoaderService>(u"http://images"_s));
    engine.addImportPath(u":/"_s);
    _window->resize(384, 680);
    _window->setColor(Qt::darkGray);
    _window->show();
    // The popup stack needs the window's root item, so it is made here and not as a plain member.
    popups.emplace(_window->contentItem());
}

void ScreenTest::TearDown() {
    application.CancelFlows();
    // The popups go after the flows are cancelled and before the base class tears down what they
    // may still use.
    popups.reset();
    ServiceTest::TearDown();
}
