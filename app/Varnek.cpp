// Start-up: the application object, the main window, the event loop. The
// program reads no command line, file or setting of its own.

#include <QApplication>
#include <QLocale>

#include "FormatSettings.h"
#include "UVarnek.h"

namespace {

// The decimal separator of the user's regional settings, where it is one
// ASCII character; the point otherwise.
char LocaleDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Ties the window to the installed desktop entry (its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.varnek.Varnek"));
    platform::DecimalSeparator = LocaleDecimalSeparator();

    TFrmPianoCart window;
    FrmPianoCart = &window;
    window.showMaximized();
    const int exitCode = app.exec();
    FrmPianoCart = nullptr;
    return exitCode;
}
