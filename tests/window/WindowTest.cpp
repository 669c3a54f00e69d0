/*
 * Checks the main window as a user meets it: its look, layout, tab order and fonts, then what the
 * buttons do to the settings, the formula verdict and the chart, and last how the program ends.
 * For each test and data row, init() puts the global plot settings back, collects error boxes in
 * reports_ and builds a new window, which cleanup() destroys. The tests fill the boxes, click, and
 * then compare the globals, the reports and the pixels of the paint box. Settings in the boxes
 * count only after btnCoordinate is clicked, and a formula only after btnInserisciF.
 */
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "StartUpSettings.h"
#include "UVarnek.h"
#include "platform/FormatSettings.h"
#include "widgets/ErrorBox.h"
#include "widgets/PaintBox.h"

namespace {

// qRgb sets the alpha byte to 255, so none of these equals 0, not even kBlack. The colour table
// below relies on that when it uses 0 for "the window's default".
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kAqua = qRgb(0, 255, 255);
const QRgb kMoneyGreen = qRgb(192, 220, 192);
const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kMaroon = qRgb(128, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

}  // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase first, and calls a
// slot ending in _data to fill the rows of the test it is named after. The helpers above the slots
// are not run as tests.
class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmPianoCart> window_;
    QStringList reports_;  // the error boxes' texts, in order

    QImage Drawing() const { return window_->PntPianoCart->Image(); }

    // A chart nobody has drawn on is filled with the button face colour. The comparison image
    // takes size and format from the chart itself, since images of different formats never compare
    // equal.
    bool Blank() const {
        QImage face(Drawing().size(), Drawing().format());
        face.fill(window_->palette().color(QPalette::Button));
        return Drawing() == face;
    }

    // Only fills the boxes; the globals stay as they are until btnCoordinate is clicked.
    void Settings(const QString& decades, const QString& start, const QString& fullScale) {
        window_->txtDecadi->setText(decades);
        window_->txtInitDec->setText(start);
        window_->txtYlineare->setText(fullScale);
    }

    // Runs the event loop until something ends it; a guard ends it with 7
    // after ten seconds.
    int ExitCodeAfter(const std::function<void()>& action) {
        // The action is queued with a zero timer so that it runs inside exec(): an exit asked for
        // before the loop starts would have no effect. The code 7 tells a loop that had to be
        // stopped from one that ended by itself with 0.
        window_->show();
        QTimer::singleShot(0, action);
        // A local timer, so it dies with this call. A static single shot would stay pending and
        // could end the event loop of a later test.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(10000);
        return QCoreApplication::exec();
    }

    // Focus and key tests need the window to be active, or focusWidget() would not answer for it.
    // A failed QVERIFY returns from this helper only, but the test is still marked as failed.
    void ShowActive() {
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

  private slots:
    // Before any window exists.
    void initTestCase() {
        // These are the values the program starts with, read before init() has run once. They are
        // the same as those in RestoreStartUpSettings, so a change of a default must be made in
        // both places. The plot size stays 0 until a window is built.
        QCOMPARE(DecadeCount, 2);
        QVERIFY(StartDecade == 0.1);
        QCOMPARE(YTickCount, 10);
        QVERIFY(YFullScale == 0.0);
        QCOMPARE(PlotWidth, 0);
        QCOMPARE(PlotHeight, 0);
        QVERIFY(FormulaText.empty());
        QCOMPARE(FormulaError, 0);
    }

    // The settings are globals that outlive the window, so each test would otherwise start from
    // what the last one left. The reporter is set before the window is built, so an error raised
    // during construction is collected too. Tests that need a decimal comma set it themselves.
    void init() {
        RestoreStartUpSettings();
        platform::DecimalSeparator = '.';
        reports_.clear();
        // On a wrong caption QCOMPARE returns from the lambda, so the text is not collected and
        // the test is marked as failed.
        platform::SetErrorReporter([this](const QString& text, const QString& caption) {
            QCOMPARE(caption, QStringLiteral("window_tests"));
            reports_.append(text);
        });
        window_ = std::make_unique<TFrmPianoCart>();
        FrmPianoCart = window_.get();
    }

    // The global pointer is cleared before the window goes, so it never points to a destroyed one.
    // The reporter goes last, so that an error raised during destruction still reaches reports_.
    void cleanup() {
        FrmPianoCart = nullptr;
        window_.reset();
        platform::SetErrorReporter({});
    }

    // The size is that of PntPianoCart in the table of controls; the row and column numbers in the
    // drawing tests below depend on it.
    void creationReadsThePaintBoxSize() {
        QCOMPARE(PlotWidth, 600);
        QCOMPARE(PlotHeight, 400);
    }

    void theWindow() {
        QCOMPARE(window_->windowTitle(),
                 QStringLiteral("Qor - Funzione Y=f(x) su coordinate X logaritmiche "));
        QVERIFY(!window_->windowIcon().isNull());
        QVERIFY(!window_->windowIcon().pixmap(32, 32).isNull());
        const QColor face = window_->palette().color(QPalette::Button);
        QCOMPARE(window_->palette().color(QPalette::Window), face);
        QVERIFY(window_->autoFillBackground());

        const QFont font = window_->font();
        // pixelSize() is -1 for a font set in points, so this also shows that the size was given
        // in pixels and does not vary with the screen's resolution.
        QCOMPARE(font.pixelSize(), 11);
        QVERIFY(!font.bold());
        // The family depends on what is installed: the first choice, then the second, then the
        // desktop's general font. The test follows the same order, so it holds on machines with
        // neither.
        if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")))
            QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
        else if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
            QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
        else
            QCOMPARE(font.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    }

    // Another general font of the desktop, and another for its buttons, set
    // before the window is built, change no control's font nor the chart's.
    void fontsDoNotFollowTheDesktop() {
        // Gives one line for each named control and one for the chart, so two windows can be
        // compared as lists. The family comes from QFontInfo, which tells the font really used,
        // not the one asked for.
        const auto fontsOf = [](TFrmPianoCart& window) {
            QStringList fonts;
            const auto describe = [](const QString& name, const QFont& font) {
                return QStringLiteral("%1: %2 %3px w%4 i%5 s%6")
                    .arg(name, QFontInfo(font).family())
                    .arg(font.pixelSize())
                    .arg(font.weight())
                    .arg(font.italic())
                    .arg(font.stretch());
            };
            // Children without a name, such as those Qt creates inside its own widgets, are left
            // out.
            for (QWidget* control : window.findChildren<QWidget*>())
                if (!control->objectName().isEmpty())
                    fonts << describe(control->objectName(), control->font());
            // The chart's text is drawn with the canvas font, which is separate from the widget's
            // own.
            fonts << describe("chart", window.PntPianoCart->Canvas().Font);
            return fonts;
        };
        // This window was built by init(), before the application fonts are changed below.
        const QStringList designed = fontsOf(*window_);
        QString family = QStringLiteral("MS Sans Serif");
        if (!QFontDatabase::hasFamily(family))
            family = QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"))
                         ? QStringLiteral("DejaVu Sans")
                         : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        QCOMPARE(QFontInfo(window_->font()).family(), family);
        QCOMPARE(QFontInfo(window_->PntPianoCart->Canvas().Font).family(), family);
        QCOMPARE(window_->PntPianoCart->Canvas().Font.pixelSize(), 11);

        // The application fonts are global, so both are remembered here and put back below.
        const QFont general = QApplication::font();
        const QFont buttons = QApplication::font("QPushButton");
        // It differs from the designed font in family, size, weight, slant and stretch, so a
        // control that takes over even one of these changes its line in the list.
        QFont other(QStringLiteral("DejaVu Serif"));
        other.setPixelSize(17);
        other.setBold(true);
        other.setItalic(true);
        other.setStretch(QFont::Expanded);
        QApplication::setFont(other);
        other.setFamily(QStringLiteral("DejaVu Sans Mono"));
        // Qt lets a font set for a widget class win over the general one, so the buttons need a
        // case of their own.
        QApplication::setFont(other, "QPushButton");
        TFrmPianoCart underAnotherFont;
        const QStringList built = fontsOf(underAnotherFont);
        // Put back before the comparison: a failing QCOMPARE leaves the test at once, and the
        // later tests would then run with the wrong fonts.
        QApplication::setFont(general);
        QApplication::setFont(buttons, "QPushButton");
        QCOMPARE(built, designed);
    }

    void opensMaximizedAndRestoresToItsDesignedFrame() {
        window_->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QVERIFY(window_->isMaximized());
        window_->showNormal();
        // The window system may apply the new frame some time after showNormal() returns, so the
        // comparison is repeated until it holds or times out.
        QTRY_COMPARE(window_->frameGeometry(), QRect(186, 167, 1092, 673));
    }

    void everyControlIsThere() {
        QWidget* const members[] = {
            window_->PntPianoCart,  window_->BtnEsci,     window_->BtnDisegna,
            window_->BtnCancella,   window_->lblDecadi,   window_->txtDecadi,
            window_->btnCoordinate, window_->lblTesto,    window_->lblInizioDec,
            window_->txtInitDec,    window_->lblAsseX,    window_->lblAsseY,
            window_->txtYlineare,   window_->lblFunzione, window_->txtFunzione,
            window_->txtValidita,   window_->lblValidita, window_->btnInserisciF,
            window_->lblautore,     window_->lblScriviFn, window_->lblAvviso1,
            window_->lblAvviso2,    window_->lblAvviso3,  window_->lblAvviso4,
            window_->lblAvviso5,    window_->lblFun01,    window_->lblFun02,
            window_->lblFun03,      window_->lblFun04,    window_->lblFun05,
            window_->lblFun06,      window_->lblFun07,    window_->lblFun08,
            window_->lblFun09,      window_->lblFun10,    window_->lblFun11,
            window_->lblFun12,      window_->lblFun13,    window_->lblFun14,
            window_->lblFun15,      window_->lblFun16,    window_->lblFun17,
            window_->lblFun18,      window_->lblFun19,    window_->lblFun20,
            window_->lblFun21,      window_->lblFun22,    window_->btnAssiLog,
            window_->grpAsseY,      window_->RbtnAsseY1,  window_->RbtnAsseY2,
        };
        // The set drops repeated names, so reaching 51, the length of the list above, means that
        // no two controls share one. The search by name must also lead back to the same widget, as
        // the tables below find controls that way.
        QSet<QString> names;
        for (QWidget* member : members) {
            QVERIFY(member);
            names.insert(member->objectName());
            QCOMPARE(window_->findChild<QWidget*>(member->objectName()), member);
        }
        QCOMPARE(names.size(), 51);
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        // Rows that leave out the last arguments expect the common font: 11 pixels, neither bold
        // nor italic. The name serves both as the row's tag and as the key for findChild.
        const auto row = [](const char* name, QRect geometry, const char* text, int pixelSize = 11,
                            bool bold = false, bool italic = false) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromUtf8(text)
                                << pixelSize << bold << italic;
        };
        row("btnAssiLog", {8, 40, 97, 25}, "Disegna Assi Log");
        row("btnInserisciF", {8, 96, 99, 33}, "Inserisci F(x)", 11, true);
        row("txtFunzione", {144, 72, 600, 24}, "", 13, true);
        row("txtValidita", {664, 48, 73, 21}, "", 11, true);
        row("txtDecadi", {8, 168, 73, 21}, "");
        row("txtInitDec", {8, 208, 73, 21}, "");
        row("grpAsseY", {8, 232, 113, 65}, "Tacche su AsseY");
        // Geometry is relative to the parent. The radio buttons sit in grpAsseY, placed at (8,
        // 232), so this one appears at (16, 248) in the window.
        row("RbtnAsseY1", {8, 16, 113, 17}, "10 tacche");
        row("RbtnAsseY2", {8, 40, 113, 17}, "20 tacche");
        row("txtYlineare", {8, 320, 73, 21}, "");
        row("btnCoordinate", {8, 352, 97, 33}, "Inserisci  X, Y", 11, true);
        row("BtnDisegna", {8, 400, 97, 33}, "Disegna", 11, true);
        row("BtnCancella", {8, 440, 97, 25}, "Cancella");
        row("BtnEsci", {8, 472, 97, 25}, "Esci", 11, true);
        row("PntPianoCart", {144, 96, 600, 400}, "");
        row("lblTesto", {232, 8, 439, 24}, "Diagramma Logaritmico di una funzione Y=F(x)", 19,
            true);
        row("lblScriviFn", {144, 56, 239, 13}, "Scrivi la funzione F(x) nella finestra gialla:", 11,
            true);
        row("lblValidita", {576, 56, 82, 13}, "Validità di F(x)", 11, true);
        row("lblFunzione", {16, 72, 116, 16}, "Funzione: Y= --->", 13, true);
        row("lblAsseX", {8, 136, 60, 13}, "Asse  X: Log");
        row("lblDecadi", {8, 152, 95, 13}, "Numero Decadi: --->");
        row("lblInizioDec", {8, 192, 128, 13}, "Decade iniziale (es.0,2) --->");
        row("lblAsseY", {8, 304, 53, 13}, "Asse Y: Lin");
        row("lblAvviso1", {16, 504, 439, 13},
            "Eseguire le operazioni in sequenza cliccando sui tasti dall'alto verso il basso.", 11,
            true);
        row("lblAvviso2", {16, 528, 350, 16},
            "Porre molta attenzione alla scrittura della formula:", 13, true, true);
        row("lblAvviso3", {16, 544, 421, 13},
            "la somma algebrica delle PARENTESI aperte e chiuse deve essere ZERO,", 11, true);
        row("lblAvviso4", {16, 560, 401, 13},
            "i decimali nella scrittura della FUNZIONE sono separati dal PUNTO \".\"", 11, true);
        row("lblAvviso5", {16, 576, 442, 13},
            "I decimali nella scrittura delle COORDINATE sono separati dalIa VIRGOLA \";\"", 11,
            true);
        row("lblautore", {16, 608, 216, 13}, "© 2026 gli autori di Varnek", 11, false, true);
        row("lblFun01", {760, 72, 284, 16}, "Programma di sviluppo di funzioni Y=f(x)", 13, true,
            true);
        row("lblFun02", {760, 88, 171, 16}, "su ascisse logaritmiche", 13, true, true);
        row("lblFun03", {760, 128, 273, 13}, "I segni delle quattro operazioni sono: + , - , * , /",
            11, true);
        row("lblFun04", {760, 152, 232, 13}, "Oltre alle comuni espressioni algebriche", 11, true,
            true);
        row("lblFun05", {760, 168, 226, 13}, "sono implementate le seguenti funzioni", 11, true,
            true);
        row("lblFun06", {760, 184, 139, 13}, "o combinazioni di esse:", 11, true, true);
        row("lblFun07", {760, 208, 262, 13}, "sin(x); cos(x); tan(x);  sinh(x); cosh(x); tanh(x);",
            11, true);
        row("lblFun08", {760, 224, 175, 13}, "arcsin(x); arccos(x); arctan(x); ", 11, true);
        row("lblFun09", {760, 240, 192, 13}, "arcsinh(x); arccosh(x); arctanh(x);", 11, true);
        row("lblFun10", {760, 256, 163, 13}, "sqr(x); sqrt(x); exp(x); abs(x);", 11, true);
        row("lblFun11", {760, 272, 128, 13}, "ln(x); log(x); logdue(x);", 11, true);
        row("lblFun12", {760, 288, 216, 13}, "nonché la forma (x)^(x) che racchiude", 11, true);
        row("lblFun13", {760, 304, 118, 13}, "tutti gli esponenziali.", 11, true);
        row("lblFun20", {760, 328, 203, 13}, "Poiché l'asse Y è lineare, per avere", 11, true);
        row("lblFun21", {760, 344, 188, 13}, "un diagramma in dB è necessario", 11, true);
        row("lblFun22", {760, 360, 193, 13}, "moltiplicare la funzione per 20*log", 11, true);
        row("lblFun14", {760, 408, 195, 13}, "Il Programma è adatto alla visualizzazione");
        row("lblFun15", {760, 424, 160, 13}, "del modulo dei diagrammi di Bode,");
        row("lblFun16", {760, 440, 188, 13}, "dell'andamento delle curve di risonanza,");
        row("lblFun17", {760, 456, 151, 13}, "della risposta dei filtri in generale");
        row("lblFun18", {760, 472, 150, 13}, "e di qualsiasi funzione continua ");
        row("lblFun19", {760, 488, 80, 13}, "tra zero e infinito.");
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QWidget* control = window_->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->font().pixelSize(), pixelSize);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(control->font().italic(), italic);

        // The text lives in a different property for each kind of control, so the kind decides
        // what is compared. Push and radio buttons share the QAbstractButton branch.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(label->alignment().testFlag(Qt::AlignTop));
            // Whatever the font, the whole text is inside the label.
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(text) <= geometry.width(),
                     "text clipped");
            QVERIFY(QFontMetrics(label->font()).height() <= geometry.height());
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            QCOMPARE(button->text(), text);
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            QCOMPARE(group->title(), text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(edit->text(), text);
        } else {
            // Whatever is none of the kinds above must be the chart, which has no text to compare.
            QVERIFY(qobject_cast<platform::TPaintBox*>(control));
        }
    }

    // Colours as the screen shows them: a pixel in the bottom-right corner
    // of each control, clear of its text.
    void colours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRgb>("textColour");  // 0: the window text colour
        QTest::addColumn<QRgb>("background");  // 0: the window's face colour
        const auto row = [](const char* name, QRgb text, QRgb background) {
            QTest::newRow(name) << QString::fromLatin1(name) << text << background;
        };
        row("lblTesto", kRed, 0);
        row("lblScriviFn", 0, kSilver);
        row("lblFunzione", kBlue, 0);
        row("lblAvviso1", kRed, kSilver);
        row("lblAvviso2", kRed, kYellow);
        row("lblautore", kBlue, kMoneyGreen);
        row("lblFun01", kMaroon, 0);
        row("lblFun02", kMaroon, 0);
        for (const char* name :
             {"lblFun03", "lblFun04", "lblFun05", "lblFun06", "lblFun07", "lblFun08", "lblFun09",
              "lblFun10", "lblFun11", "lblFun12", "lblFun13"})
            row(name, kBlue, 0);
        for (const char* name : {"lblValidita", "lblAsseX", "lblAvviso3", "lblFun14", "lblFun20"})
            row(name, 0, 0);
        row("txtFunzione", 0, kYellow);
        row("txtValidita", 0, kAqua);
        row("txtDecadi", 0, kMoneyGreen);
        row("txtInitDec", 0, kMoneyGreen);
        row("txtYlineare", 0, kMoneyGreen);
    }
    void colours() {
        QFETCH(QString, name);
        QFETCH(QRgb, textColour);
        QFETCH(QRgb, background);
        QWidget* control = window_->findChild<QWidget*>(name);
        QVERIFY(control);
        // Edit boxes paint their text with the Text role, labels with WindowText; the wrong role
        // would read a colour that is not on the screen.
        const QPalette::ColorRole textRole =
            qobject_cast<QLineEdit*>(control) ? QPalette::Text : QPalette::WindowText;
        const QRgb expectedText =
            textColour ? textColour : window_->palette().color(QPalette::WindowText).rgb();
        QCOMPARE(control->palette().color(textRole).rgb(), expectedText);

        const QRgb face = window_->palette().color(QPalette::Button).rgb();
        // grab() paints the window with its children, so the background is checked as it is really
        // drawn. The corner is in window coordinates, which is right only for direct children of
        // the window; a row for a control inside the group box would need its position mapped
        // first.
        const QImage screen = window_->grab().toImage();
        const QRect box = control->geometry();
        // bottomRight() is the last pixel inside the box. For txtDecadi, at (8, 168) and 73 by 21,
        // that is (80, 188), and three pixels inwards give (77, 185).
        const QPoint corner = qobject_cast<QLineEdit*>(control)
                                  ? box.bottomRight() - QPoint(3, 3)  // inside the frame
                                  : box.bottomRight();
        QCOMPARE(screen.pixel(corner), background ? background : face);
    }

    // The designed order, then the controls added in the free space.
    void tabOrderFollowsTheDesign() {
        // BtnEsci stands at both ends because the chain is a ring and the walk below stops when it
        // is back at its start.
        const QStringList expected = {
            "BtnEsci",    "BtnDisegna",  "BtnCancella", "txtDecadi",     "btnCoordinate",
            "txtInitDec", "txtYlineare", "txtFunzione", "txtValidita",   "btnInserisciF",
            "btnAssiLog", "RbtnAsseY1",  "RbtnAsseY2",  "btnSovrapponi", "btnRidisegna",
            "lstLegenda", "BtnEsci"};
        QStringList chain;
        QWidget* widget = window_->BtnEsci;
        chain << widget->objectName();
        // The chain passes through every widget, labels included, so only those that accept focus
        // by Tab are noted. The step comes before the test, otherwise the walk would end where it
        // begins.
        do {
            widget = widget->nextInFocusChain();
            if (widget->focusPolicy() & Qt::TabFocus)
                chain << widget->objectName();
        } while (widget != window_->BtnEsci);
        QCOMPARE(chain, expected);
    }

    void enterPressesTheFocusedButtonOncePerKeyPress_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers();
        // Keypad Enter arrives with the keypad modifier set, so a handler that looks for no
        // modifiers at all would miss it.
        QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    void enterPressesTheFocusedButtonOncePerKeyPress() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        ShowActive();
        QPushButton* button = window_->btnInserisciF;
        window_->txtFunzione->setText("2*X");
        button->setFocus();
        QSignalSpy clicks(button, &QPushButton::clicked);

        QTest::keyPress(button, key, modifiers);
        // The repeats are sent by hand with the auto-repeat flag set. One press and three repeats
        // must give one click; the full key click further down gives the second.
        for (int i = 0; i < 3; ++i) {  // the key held down
            QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
            QApplication::sendEvent(button, &repeat);
        }
        QTest::keyRelease(button, key, modifiers);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(window_->txtValidita->text(), QStringLiteral("F(x) esatta"));
        QTest::keyClick(button, key, modifiers);
        QCOMPARE(clicks.count(), 2);

        // A radio button and an edit box keep their own keys.
        window_->RbtnAsseY2->setFocus();
        // Enter must not choose the radio button, while Space does, and the tick count follows
        // from 10 to 20.
        QTest::keyClick(window_->RbtnAsseY2, key, modifiers);
        QVERIFY(!window_->RbtnAsseY2->isChecked());
        QCOMPARE(YTickCount, 10);
        QTest::keyClick(window_->RbtnAsseY2, Qt::Key_Space);
        QCOMPARE(YTickCount, 20);
        window_->txtDecadi->setFocus();
        QTest::keyClicks(window_->txtDecadi, "3");
        // Enter in an edit box does not submit it: the box shows 3, yet DecadeCount keeps its
        // starting value of 2 and nothing is drawn.
        QTest::keyClick(window_->txtDecadi, key, modifiers);
        QCOMPARE(window_->txtDecadi->text(), QStringLiteral("3"));
        QCOMPARE(DecadeCount, 2);
        QVERIFY(Blank());
        QVERIFY(reports_.isEmpty());
    }

    void formulaVerdict_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("formulaText");  // the bytes handed to the checker
        QTest::addColumn<bool>("accepted");
        QTest::newRow("product") << "2*X" << QByteArray("2*X") << true;
        QTest::newRow("lower case, kept as typed") << "x" << QByteArray("x") << true;
        QTest::newRow("implied product") << "2X" << QByteArray("2X") << false;
        QTest::newRow("empty") << "" << QByteArray("") << false;
        QTest::newRow("final blank, kept") << "SIN(X) " << QByteArray("SIN(X) ") << false;
        QTest::newRow("decimal comma") << "1,5" << QByteArray("1,5") << false;
        // A Latin-1 character reaches the checker as its own single byte and is refused there; one
        // beyond Latin-1 arrives as "?".
        QTest::newRow("Latin-1 letter")
            << QString::fromUtf8("2*é") << QByteArray("2*\xE9") << false;
        // U+0158 ends in the byte of "X": cut to 8 bits it would pass as 2*X.
        QTest::newRow("beyond Latin-1") << QString::fromUtf8("2*Ř") << QByteArray("2*?") << false;
    }
    void formulaVerdict() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, formulaText);
        QFETCH(bool, accepted);
        ShowActive();
        // Starting from 1 means that an accepted formula passes only if the check really writes 0.
        FormulaError = 1;
        window_->txtFunzione->setText(typed);
        QTest::mouseClick(window_->btnInserisciF, Qt::LeftButton);

        QCOMPARE(QByteArray::fromStdString(FormulaText), formulaText);
        QCOMPARE(FormulaError, accepted ? 0 : 1);
        QCOMPARE(window_->txtValidita->text(),
                 accepted ? QStringLiteral("F(x) esatta") : QStringLiteral("F(x) errata "));
        // A refused formula sends the focus to its box, ready to be corrected; an accepted one
        // leaves it on the clicked button. The cast gives the two branches a common pointer type.
        QCOMPARE(QApplication::focusWidget(),
                 accepted ? static_cast<QWidget*>(window_->btnInserisciF) : window_->txtFunzione);
        QVERIFY(reports_.isEmpty());
        // Checking a formula draws nothing.
        QVERIFY(Blank());
    }

    void coordinates_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QStringList>("boxes");  // decades, starting decade, Y full scale
        QTest::addColumn<QString>("report");     // empty: none
        QTest::addColumn<int>("decades");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("fullScale");
        QTest::addColumn<bool>("drawn");
        // The expected values show the order of reading: decades, start, full scale, each stored
        // as soon as it is read. The first bad box ends the reading with a single message, and the
        // settings after it keep the values from init(): 2, 0.1 and 0.
        QTest::newRow("empty boxes")
            << '.' << QStringList{"", "", ""} << "'' is not a valid integer value." << 2 << 0.1
            << 0.0 << false;
        // A blank after an integer is refused, though blanks before it are accepted, and a decimal
        // number may have them on both sides, as the hexadecimal row shows.
        QTest::newRow("bad integer")
            << '.' << QStringList{"3 ", "0.2", "10"} << "'3 ' is not a valid integer value." << 2
            << 0.1 << 0.0 << false;
        QTest::newRow("not Latin-1 text, quoted whole")
            << '.' << QStringList{"двa", "0.2", "10"} << "'двa' is not a valid integer value." << 2
            << 0.1 << 0.0 << false;
        QTest::newRow("bad start keeps the decades")
            << '.' << QStringList{"3", "abc", "10"} << "'abc' is not a valid floating point value."
            << 3 << 0.1 << 0.0 << false;
        QTest::newRow("bad full scale keeps the rest")
            << ',' << QStringList{"3", "0,2", "x"} << "'x' is not a valid floating point value."
            << 3 << 0.2 << 0.0 << false;
        QTest::newRow("point under a comma locale")
            << ',' << QStringList{"3", "0.2", "10"} << "'0.2' is not a valid floating point value."
            << 3 << 0.1 << 0.0 << false;
        QTest::newRow("comma locale")
            << ',' << QStringList{"3", "0,2", "1E1"} << "" << 3 << 0.2 << 10.0 << true;
        QTest::newRow("point locale, hexadecimal decades")
            << '.' << QStringList{"  $4", " 0.5 ", "-2.5e-1"} << "" << 4 << 0.5 << -0.25 << true;
        // 1E400 is above the largest double, about 1.8E308. The decades were read before it and
        // are kept.
        QTest::newRow("beyond the double range")
            << '.' << QStringList{"1", "1E400", "1"} << "Floating point overflow." << 1 << 0.1
            << 0.0 << false;
        // Too small a number is no error: it is stored as 0, without a message, and the grid is
        // still drawn.
        QTest::newRow("below the double range reads as zero")
            << '.' << QStringList{"1", "1", "1E-400"} << "" << 1 << 1.0 << 0.0 << true;
        // Stored, then the grid's scale divides by zero: the field stays.
        QTest::newRow("zero decades")
            << '.' << QStringList{"0", "0.1", "10"} << "Floating point division by zero." << 0
            << 0.1 << 10.0 << true;
    }
    void coordinates() {
        QFETCH(char, separator);
        QFETCH(QStringList, boxes);
        QFETCH(QString, report);
        QFETCH(int, decades);
        QFETCH(double, start);
        QFETCH(double, fullScale);
        QFETCH(bool, drawn);
        // Set before the click, since the boxes are converted during it. init() puts the point
        // back for the next row.
        platform::DecimalSeparator = separator;
        Settings(boxes[0], boxes[1], boxes[2]);
        QTest::mouseClick(window_->btnCoordinate, Qt::LeftButton);

        QCOMPARE(reports_, report.isEmpty() ? QStringList() : QStringList{report});
        QCOMPARE(DecadeCount, decades);
        // Compared with ==, because QCOMPARE accepts doubles that are only nearly equal. On
        // failure 17 digits are printed, enough to tell any two doubles apart.
        QVERIFY2(StartDecade == start, qPrintable(QString::number(StartDecade, 'g', 17)));
        QVERIFY2(YFullScale == fullScale, qPrintable(QString::number(YFullScale, 'g', 17)));
        QCOMPARE(!Blank(), drawn);
    }

    // Choosing the number of ticks changes YTickCount alone; the chart shows it only when the grid
    // is drawn again. Going back and forth makes sure that the second choice works as the first
    // did.
    void tickChoiceRedrawsNothing() {
        QTest::mouseClick(window_->btnAssiLog, Qt::LeftButton);
        const QImage before = Drawing();
        window_->RbtnAsseY2->click();
        QCOMPARE(YTickCount, 20);
        QCOMPARE(Drawing(), before);
        window_->RbtnAsseY1->click();
        QCOMPARE(YTickCount, 10);
        window_->RbtnAsseY2->click();
        QCOMPARE(YTickCount, 20);
        QCOMPARE(Drawing(), before);

        // The next grid has 20 divisions: a line at a twentieth of the height.
        QTest::mouseClick(window_->btnAssiLog, Qt::LeftButton);
        QVERIFY(Drawing() != before);
        QVERIFY(reports_.isEmpty());
    }

    void axesOnAWhiteFieldWithABlackFrame() {
        QTest::mouseClick(window_->btnAssiLog, Qt::LeftButton);
        QVERIFY(reports_.isEmpty());
        const QImage image = Drawing();
        // Steps of 37 pixels sample the whole edge without testing each pixel, and on both sides
        // at once.
        for (int x = 0; x < PlotWidth; x += 37) {
            QCOMPARE(image.pixel(x, 0), kBlack);
            QCOMPARE(image.pixel(x, PlotHeight - 1), kBlack);
        }
        for (int y = 0; y < PlotHeight; y += 37) {
            QCOMPARE(image.pixel(0, y), kBlack);
            QCOMPARE(image.pixel(PlotWidth - 1, y), kBlack);
        }
        // With two decades from 0.1, each takes 300 columns: X = 1 is near column 300 and X = 2
        // near 390, so column 350 lies between them. Ten divisions of 400 rows are 40 rows each,
        // and row 20 is halfway down the first.
        QCOMPARE(image.pixel(350, 20), kWhite);              // between lines, clear of the labels
        QCOMPARE(image.pixel(350, PlotHeight / 2), kBlack);  // the X axis
    }

    void drawCurveThenClearLeavesTheBareGrid() {
        Settings("2", "0.1", "10");
        window_->txtFunzione->setText("X");
        QTest::mouseClick(window_->btnInserisciF, Qt::LeftButton);
        QTest::mouseClick(window_->btnCoordinate, Qt::LeftButton);
        // Taken after the settings are in and before the curve, this is the picture that clearing
        // must restore to the pixel.
        const QImage grid = Drawing();

        QTest::mouseClick(window_->BtnDisegna, Qt::LeftButton);
        QVERIFY(Drawing() != grid);
        // The X axis is on row 200 and the full scale of 10 takes the 200 rows above it, so Y = 1
        // is 20 rows up, on row 180. X = 1 is one decade of two, the middle of 600 columns.
        QCOMPARE(Drawing().pixel(299, 180), kBlack);  // y = X at X = 1

        QTest::mouseClick(window_->BtnCancella, Qt::LeftButton);
        QCOMPARE(Drawing(), grid);
        QVERIFY(reports_.isEmpty());
    }

    void drawingDrawsTheLastCheckedFormula() {
        Settings("2", "0.1", "10");
        QTest::mouseClick(window_->btnCoordinate, Qt::LeftButton);
        window_->txtFunzione->setText("5");
        QTest::mouseClick(window_->btnInserisciF, Qt::LeftButton);
        // The verdict in the window still belongs to the 5 submitted before, and so does the
        // formula that is drawn.
        window_->txtFunzione->setText("X");  // edited, not checked
        QTest::mouseClick(window_->BtnDisegna, Qt::LeftButton);
        QCOMPARE(window_->txtValidita->text(), QStringLiteral("F(x) esatta"));
        // Y = 5 is half the full scale, 100 rows above the axis on row 200. The curve of X would
        // be near rows 198, 180 and 15 in these columns, and the grid lines nearest to row 100 are
        // 80 and 120, so neither can pass for the constant.
        for (int x : {10, 300, 590})  // the constant 5 lies on row 100
            QCOMPARE(Drawing().pixel(x, 100), kBlack);
    }

    // The full scale is still the 0 set by init(), because btnCoordinate is not clicked. The grid
    // needs no full scale, but placing the curve divides by it, so the drawing ends with one
    // message and the grid unchanged.
    void drawingWithoutAFullScaleStopsAfterTheGrid() {
        window_->txtFunzione->setText("X");
        QTest::mouseClick(window_->btnInserisciF, Qt::LeftButton);
        QTest::mouseClick(window_->btnAssiLog, Qt::LeftButton);
        const QImage grid = Drawing();
        QTest::mouseClick(window_->BtnDisegna, Qt::LeftButton);
        QCOMPARE(reports_, QStringList{"Floating point division by zero."});
        QCOMPARE(Drawing(), grid);
    }

    // The paint box keeps the chart: hidden, minimised and shown again, the
    // screen still shows it.
    void drawingSurvivesHideAndShow() {
        Settings("2", "0.1", "10");
        window_->txtFunzione->setText("X");
        QTest::mouseClick(window_->btnInserisciF, Qt::LeftButton);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTest::mouseClick(window_->BtnDisegna, Qt::LeftButton);
        const QImage chart = Drawing();
        QVERIFY(!Blank());

        window_->hide();
        window_->showMinimized();
        window_->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The grabbed picture is brought to the chart's format and pixel ratio first, since images
        // that differ in these count as different even with the same pixels.
        QImage shown = window_->PntPianoCart->grab().toImage().convertToFormat(chart.format());
        shown.setDevicePixelRatio(chart.devicePixelRatio());
        QCOMPARE(shown, chart);
    }

    // A question box would keep the loop waiting until the guard ended it with 7, so a result of 0
    // also shows that nothing was asked.
    void exitEndsTheEventLoopWithZeroAskingNothing() {
        QCOMPARE(ExitCodeAfter([this] { window_->BtnEsci->click(); }), 0);
    }

    // Qt leaves the event loop with 0 when the last visible window closes, which is why
    // ExitCodeAfter shows the window first.
    void closingTheWindowEndsWithZero() {
        QCOMPARE(ExitCodeAfter([this] { window_->close(); }), 0);
    }
};

// Supplies main() with an application object, which widgets need before they are built. The moc
// file is included after it because a class with Q_OBJECT defined in a source file needs its
// generated code in the same unit.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
