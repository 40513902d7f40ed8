#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <iostream>

/// What any Qt Quick program costs: a window with one Persian label, in the font file that is its argument.
int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QFontDatabase::addApplicationFont(QGuiApplication::arguments().value(1));
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
        Window { width: 384; height: 680; visible: true; Text { text: "سلام"; font.family: "Vazirmatn" } })");
    QObject::connect(
        qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)), &QQuickWindow::frameSwapped, &application,
        [] { std::cerr << "The label is on screen\n"; }, Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
