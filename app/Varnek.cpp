// Start-up: the command line, then the application object, the main window
// and the event loop.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "UVarnek.h"
#include "export/CommandLine.h"
#include "export/ExportCommand.h"
#include "export/ExportTexts.h"
#include "platform/FormatSettings.h"
#include "window/FormulaHistory.h"
#include "window/UserLists.h"

namespace {

// The decimal separator of the user's regional settings, where it is one
// ASCII character; the point otherwise.
char LocaleDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

// Draws into a file, with no display: Qt draws offscreen, whatever platform
// the environment names, and its own messages stay off standard error,
// which carries the program's alone; a fatal one is the program's failure,
// said there before it ends with nothing written.
int RunExportCommand(char* programName, const CommandLine& line) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtFatalMsg)
            return;
        std::cerr << message.toLocal8Bit().constData() << std::endl;
        std::_Exit(kExportFailedStatus);
    });
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    platform::DecimalSeparator = LocaleDecimalSeparator();
    return RunExport(line, std::cerr);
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
    // The formulas of earlier runs, for Up and Down in the formula's box.
    window.History->KeepIn(UserConfigFile(QString::fromUtf8(kFormulaHistoryFile)));
    window.showMaximized();
    const int exitCode = app.exec();
    FrmPianoCart = nullptr;
    return exitCode;
}

// The program's name, as Qt is given it: the first argument, or the
// program's own when it was started with none at all.
char* ProgramName(int argc, char* argv[]) {
    static char ownName[] = "varnek";
    return argc > 0 && argv[0] ? argv[0] : ownName;
}

}  // namespace

int main(int argc, char* argv[]) {
    char* programName = ProgramName(argc, argv);
    const CommandLine line = ParseCommandLine(
        argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>());
    switch (line.action) {
    case StartAction::ShowHelp:
        std::cout << HelpText();
        return 0;
    case StartAction::ShowVersion:
        std::cout << VersionText();
        return 0;
    case StartAction::Misuse:
        std::cerr << MisuseText(line.problem);
        return kUsageExitStatus;
    case StartAction::Export:
        return RunExportCommand(programName, line);
    case StartAction::OpenWindow:
        if (!line.values.empty()) {
            std::cerr << MisuseText(OptionOnlyWithExport(line.values.begin()->first));
            return kUsageExitStatus;
        }
        break;
    }
    return RunWindow(programName);
}
