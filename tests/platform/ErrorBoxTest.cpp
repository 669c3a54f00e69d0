/*
 * Drives error reporting from the wording of a message to the box a user sees. Table rows pin down
 * the text and title rules. A recording reporter then stands in for the box to show that a
 * command's exception ends as a report, and the last test opens the real box and answers it from a
 * timer. The reporter is shared by the whole process, so a test that replaces it must clear it
 * again before the next one runs.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

#include "platform/FloatFault.h"
#include "platform/StrToNum.h"
#include "widgets/ErrorBox.h"

namespace {

struct Report {
    QString text;
    QString caption;
};

// Collects what the commands report instead of showing boxes.
struct RecordingReporter {
    // The lambda holds this object's address, so the recorder must stay where it was built; the
    // destructor clears the reporter before reports goes away.
    RecordingReporter() {
        platform::SetErrorReporter([this](const QString& text, const QString& caption) {
            reports.append({text, caption});
        });
    }
    ~RecordingReporter() { platform::SetErrorReporter({}); }
    QList<Report> reports;
};

}  // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

  private slots:
    // The last byte decides, compared with '.' (46): 'w' (119) and '/' (47) get a point, while '-'
    // (45), a quote (39) and a blank (32) leave the text alone.
    void appendsAPointAfterACharacterAboveIt_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("letter") << QByteArray("Floating point overflow")
                                << QByteArray("Floating point overflow.");
        QTest::newRow("quote, below the point") << QByteArray("'x'") << QByteArray("'x'");
        QTest::newRow("slash, just above the point") << QByteArray("a/") << QByteArray("a/.");
        QTest::newRow("point itself") << QByteArray("done.") << QByteArray("done.");
        QTest::newRow("minus, just below") << QByteArray("a-") << QByteArray("a-");
        QTest::newRow("blank") << QByteArray("a ") << QByteArray("a ");
        // The last byte is 0xA9, 169 when unsigned. Read as a signed char it would be -87, below
        // the point, and this row would fail.
        QTest::newRow("byte above 127 counts as high")
            << QByteArray("perch\xC3\xA9") << QByteArray("perch\xC3\xA9.");
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
    }
    void appendsAPointAfterACharacterAboveIt() {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, shown);
        QCOMPARE(QByteArray::fromStdString(platform::ErrorBoxText(message.toStdString())), shown);
    }

    // Besides the cut at the first point, the letters after the first become lower case. The first
    // keeps its case: "VARNEK.EXE" gives "Varnek", but "my.tool.bin" stays "my".
    void titleIsTheFileNameUpToItsFirstPoint_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "varnek"
                               << "varnek";
        QTest::newRow("extension") << "Varnek.exe"
                                   << "Varnek";
        QTest::newRow("upper case") << "VARNEK.EXE"
                                    << "Varnek";
        QTest::newRow("first point only") << "my.tool.bin"
                                          << "my";
        QTest::newRow("accented") << QString::fromUtf8("ÉLAN.x") << QString::fromUtf8("Élan");
        QTest::newRow("starts with a point") << ".hidden"
                                             << "";
    }
    void titleIsTheFileNameUpToItsFirstPoint() {
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QCOMPARE(platform::ApplicationTitle(fileName), title);
    }

    void commandBoundaryReportsEachErrorAndSkipsTheRest() {
        RecordingReporter reporter;
        // Returns false when raise() threw: the assignment after it was skipped, and the exception
        // did not leave RunCommand, or the test itself would have ended.
        const auto run = [](auto raise) {
            bool finished = false;
            platform::RunCommand([&] {
                raise();
                finished = true;
            });
            return finished;
        };
        QVERIFY(!run([] { platform::RaiseFloatFault(platform::FloatFault::DivisionByZero); }));
        QVERIFY(!run([] { platform::StrToInt("abc"); }));
        QVERIFY(!run([] { throw std::length_error("basic_string::_M_create"); }));
        // A command that raises nothing must run to its end and add no report, hence three reports
        // from four runs.
        QVERIFY(run([] {}));

        // QCOMPARE leaves the function on a mismatch, so the indexing below is reached only with
        // three entries present.
        QCOMPARE(reporter.reports.size(), 3);
        QCOMPARE(reporter.reports[0].text, "Floating point division by zero.");
        QCOMPARE(reporter.reports[1].text, "'abc' is not a valid integer value.");
        QCOMPARE(reporter.reports[2].text, "basic_string::_M_create.");
        for (const Report& r : reporter.reports)
            QCOMPARE(r.caption, QStringLiteral("errorbox_tests"));
    }

    // The real box: modal, critical icon, one OK button, the text as plain
    // text under the application title. A timer looks at it and presses OK.
    void defaultBoxIsAModalCriticalBoxWithOneOk() {
        // The start values differ from the expected ones, so the comparisons fail if the timer
        // never met a box.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QString text, caption;
        Qt::TextFormat format = Qt::AutoText;
        bool modal = false;
        QTimer inspector;
        QObject::connect(&inspector, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A tick may come before the box is active; the timer keeps repeating and tries again.
            if (!box)
                return;
            inspector.stop();
            icon = box->icon();
            buttons = box->standardButtons();
            text = box->text();
            caption = box->windowTitle();
            format = box->textFormat();
            modal = box->isModal();
            // Clicked last, since the click ends the box; everything compared later has been
            // copied out by then.
            box->button(QMessageBox::Ok)->click();
        });
        // Started before the call below, which blocks until the box is closed; the ticks arrive
        // through the box's own event loop.
        inspector.start(10);

        // The tags must come back as typed, which shows the text is not read as markup.
        platform::ShowErrorBox("'<b>1</b>' is not a valid integer value");

        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(text, "'<b>1</b>' is not a valid integer value.");
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(caption, "errorbox_tests");
        QVERIFY(modal);
    }
};

QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
