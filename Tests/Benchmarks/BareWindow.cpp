// The yardstick: a Qt Quick window of the phone's size with one word in it. It quits after its first frame.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <iostream>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
                       Window { width: 390; height: 844; visible: true; Text { text: "Yatzy" } })");
    QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().first()), &QQuickWindow::frameSwapped, [] {
        std::cout << "first frame\n" << std::flush;
        QCoreApplication::exit();
    });
    return QGuiApplication::exec();
}
