#include "widgets/ErrorBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <exception>

#include "platform/StrToNum.h"

namespace platform {

namespace {

void ShowMessageBox(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);  // the text may quote what the user typed
    box.exec();
}

ErrorReporter& Reporter() {
    static ErrorReporter reporter = ShowMessageBox;
    return reporter;
}

}  // namespace

QString ApplicationTitle(const QString& programFileName) {
    const QString name = programFileName.section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() {
    return ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void SetErrorReporter(ErrorReporter reporter) {
    Reporter() = reporter ? std::move(reporter) : ErrorReporter(ShowMessageBox);
}

void ShowErrorBox(const std::string& message) {
    Reporter()(QString::fromStdString(ErrorBoxText(message)), ApplicationTitle());
}

void RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const ConversionError& error) {
        ShowErrorBox(error.Message());  // the whole quoted text, a NUL included
    } catch (const std::exception& error) {
        // The floating-point faults and any other error alike: the message
        // is the box's text.
        ShowErrorBox(error.what());
    }
}

}  // namespace platform
