#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qor - Funzione Y=f(x) su coordinate X logaritmiche "));
    window.showMaximized();
    return app.exec();
}
