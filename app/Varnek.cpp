// Start-up: the command line, then the application object, the main window
// and the event loop.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <functional>
#include <iostream>

#include "UVarnek.h"
#include "export/CommandLine.h"
#include "export/ExportCommand.h"
#include "export/PointsCommand.h"
#include "platform/FormatSettings.h"

namespace {

// The decimal separator of the user's regional settings, where it is one
// ASCII character; the point otherwise.
char LocaleDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

// Runs a command that draws with no display: Qt draws offscreen, whatever
// platform the environment names, and its own messages stay off standard
// error, which carries the program's alone.
int RunWithoutWindow(char* programName, const std::function<int()>& command) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    platform::DecimalSeparator = LocaleDecimalSeparator();
    return command();
}

// Qt is given the program's name alone: its own options are not the
// program's, while its environment variables still apply.
int RunWindow(char* programName) {
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    QApplication app(qtArgc, qtArgv);
    // The window speaks Italian, and so do the dialogs Qt makes for it (the
    // file dialog of "Salva grafico…"), where Qt's translations are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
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

}  // namespace

int main(int argc, char* argv[]) {
    const CommandLine line = ParseCommandLine({argv + 1, argv + argc});
    switch (line.action) {
    case StartAction::ShowHelp:
        std::cout << UsageText();
        return 0;
    case StartAction::ShowVersion:
        std::cout << VersionText();
        return 0;
    case StartAction::Misuse:
        std::cerr << MisuseText(line.problem);
        return kUsageExitStatus;
    case StartAction::Export:
        return RunWithoutWindow(argv[0], [&] { return RunExport(line, std::cerr); });
    case StartAction::Points:
        return RunWithoutWindow(argv[0], [&] { return RunPoints(line, std::cout, std::cerr); });
    case StartAction::OpenWindow:
        if (!line.values.empty()) {
            std::cerr << MisuseText(OptionWithoutItsCommand(line.values.begin()->first));
            return kUsageExitStatus;
        }
        break;
    }
    return RunWindow(argv[0]);
}
