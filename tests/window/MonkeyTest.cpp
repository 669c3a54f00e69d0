// Thousands of random actions on the real window: any text typed or pasted
// into any box, the buttons and radio buttons clicked in any order, every
// error box answered at once; clicks and keys on the chart, copying and
// saving it, a new pixel density; and, at random moments of a drawing,
// Escape, "Ferma", a new density or input the drawing refuses. After each
// action the program must still stand, no exception may have left the
// command, the error box must have shown one of the program's five messages
// (or nothing), the settings, the boxes' texts and the drawing must be what
// that action alone makes of them, and the record, the image and the
// readout must agree: the image is the record drawn afresh, the readout
// reads the record. "Esci", which ends the run, is left to the window's own
// test.
//
// Every failure names the seed and the action. VARNEK_MONKEY_SEED=<seed>
// replays one run; VARNEK_MONKEY_ACTIONS=<count> sets its length.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "CommandWindowFixture.h"
#include "MonkeyTexts.h"
#include "chart/ChartReading.h"
#include "export/ChartFormats.h"
#include "platform/FloatFault.h"
#include "platform/StrToNum.h"
#include "platform/XMath.h"
#include "window/ChartActions.h"
#include "window/ChartReadout.h"
#include "window/DrawingProgress.h"

namespace {

using platform::Extended;

const QString kDivisionByZero = QStringLiteral("Floating point division by zero.");
const QString kInvalid = QStringLiteral("Invalid floating point operation.");
const QString kOverflow = QStringLiteral("Floating point overflow.");
const QString kAccepted = QStringLiteral("F(x) esatta");
const QString kRejected = QStringLiteral("F(x) errata ");

// The largest drawing a run makes, in samples times characters of the
// formula, so that a run takes seconds: a formula of 100000 characters is
// drawn by the extreme settings' test, not here.
constexpr double kDrawingBudget = 2e7;
constexpr int kSamplesPerDecade = 901;

std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

std::vector<std::uint64_t> Seeds() {
    if (std::getenv("VARNEK_MONKEY_SEED"))
        return {FromEnvironment("VARNEK_MONKEY_SEED", 0)};
    return {20260101, 4242, 7};  // a comma, a comma and a point as separator
}

// A text as a failure message shows it: printable ASCII as it is, every
// other character as its code, and no more than the first 60.
std::string Shown(const QString& text) {
    std::ostringstream shown;
    shown << '\'';
    for (const QChar c : text.left(60)) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            shown << char(c.unicode());
        else
            shown << "\\u{" << std::hex << int(c.unicode()) << std::dec << '}';
    }
    shown << '\'';
    if (text.size() > 60)
        shown << "... (" << text.size() << " characters)";
    return shown.str();
}

// The settings the commands write.
struct Settings {
    std::int32_t decadeCount = 2;
    double startDecade = 0.1;
    std::int32_t yTickCount = 10;
    double yFullScale = 0;
    std::string formulaText;
    std::uint8_t formulaError = 0;
    std::string framedFormula;
    std::int32_t plotWidth = 600;
    std::int32_t plotHeight = 400;
};

Settings Current() {
    return {DecadeCount,  StartDecade,           YTickCount, YFullScale, FormulaText,
            FormulaError, fcalcd::FramedFormula, PlotWidth,  PlotHeight};
}

// The settings that differ, named; doubles compare bit for bit.
std::string Differences(const Settings& expected, const Settings& actual) {
    std::ostringstream differences;
    differences.precision(17);
    const auto compare = [&](const char* name, const auto& want, const auto& got, bool same) {
        if (!same)
            differences << name << " is " << +got << " instead of " << +want << "; ";
    };
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    compare("DecadeCount", expected.decadeCount, actual.decadeCount,
            expected.decadeCount == actual.decadeCount);
    compare("StartDecade", expected.startDecade, actual.startDecade,
            bits(expected.startDecade) == bits(actual.startDecade));
    compare("YTickCount", expected.yTickCount, actual.yTickCount,
            expected.yTickCount == actual.yTickCount);
    compare("YFullScale", expected.yFullScale, actual.yFullScale,
            bits(expected.yFullScale) == bits(actual.yFullScale));
    compare("FormulaError", expected.formulaError, actual.formulaError,
            expected.formulaError == actual.formulaError);
    compare("PlotWidth", expected.plotWidth, actual.plotWidth,
            expected.plotWidth == actual.plotWidth);
    compare("PlotHeight", expected.plotHeight, actual.plotHeight,
            expected.plotHeight == actual.plotHeight);
    if (expected.formulaText != actual.formulaText)
        differences << "FormulaText differs; ";
    if (expected.framedFormula != actual.framedFormula)
        differences << "FramedFormula differs; ";
    return differences.str();
}

// The formula as 8-bit text: Latin-1 kept, anything beyond it a "?".
std::string EightBit(const QString& text) {
    std::string bytes;
    for (const QChar c : text)
        bytes += c.unicode() <= 0xFF ? char(c.unicode()) : '?';
    return bytes;
}

std::string Framed(const std::string& formula) {
    std::string framed = formula.size() >= 2 && formula[0] == '-' && formula[1] == '(' ? "$0" : "$";
    for (const char c : formula)
        framed += c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    return framed + '$';
}

// A formula is surely rejected when one of its characters belongs to no
// class of the formula language, or a ")" closes more than is open, or a
// "(" is left open.
bool SurelyRejected(const QString& formula) {
    int depth = 0;
    for (const QChar c : formula) {
        const char16_t u = c.unicode();
        const bool classed = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                             (u >= '0' && u <= '9') || QStringLiteral("()^*+-/.$").contains(c);
        if (!classed)
            return true;
        depth += u == '(' ? 1 : u == ')' ? -1 : 0;
        if (depth < 0)
            return true;
    }
    return depth != 0;
}

QString FaultBox(const platform::FloatingPointError& fault) {
    switch (fault.fault()) {
    case platform::FloatFault::Overflow:
        return kOverflow;
    case platform::FloatFault::InvalidOperation:
        return kInvalid;
    case platform::FloatFault::DivisionByZero:
        return kDivisionByZero;
    }
    return {};
}

// The grid's fault for these settings: zero decades divide by zero; a
// decade's value or the top Y label beyond the double range overflows.
std::optional<QString> GridFault(const Settings& s) {
    if (s.decadeCount == 0)
        return kDivisionByZero;
    if (s.decadeCount > 0) {
        const int lastDecade = s.decadeCount - 1;
        if (lastDecade > 308)
            return kOverflow;  // 10^309
        const double power = static_cast<double>(std::pow(Extended{10}, lastDecade));
        if (std::isinf(static_cast<double>(Extended{s.startDecade} * power)))
            return kOverflow;
    }
    const double step = static_cast<double>(Extended{s.yFullScale} / 10);
    if (std::isinf(static_cast<double>(10 * Extended{step})))
        return kOverflow;
    return std::nullopt;
}

// What an action may end with: one of these boxes, or, when allowed, none.
struct Outcome {
    std::set<QString> boxes;
    bool mayPass = true;

    static Outcome None() { return {}; }
    static Outcome Box(const QString& text) { return {{text}, false}; }
    static Outcome Box(const std::optional<QString>& text) { return text ? Box(*text) : None(); }
};

// What an action does to the paint box.
enum class Drawing {
    Unchanged,  // nothing is drawn
    Field,      // a white field is drawn first, whatever follows
    Redrawn,    // the last drawing is made again, at the density in force
};

// Where a drawing stands for the agreement of record, image and readout.
bool SameRecord(const DrawingRecord& a, const DrawingRecord& b) { return a == b; }

struct Expected {
    Outcome outcome;
    Drawing drawing;
};

class MonkeyTest : public CommandWindowFixture,
                   public ::testing::WithParamInterface<std::uint64_t> {
  protected:
    void SetUp() override {
        CommandWindowFixture::SetUp();
        seed_ = GetParam();
        random_.seed(seed_);
        separator_ = seed_ % 2 ? '.' : ',';
        platform::DecimalSeparator = separator_;
        for (QLineEdit* box : Boxes())
            typed_[box] = box->text();
        face_ = platform::FromQRgb(window_.palette().color(QPalette::Button).rgb());
        ASSERT_TRUE(exports_.isValid());
        window_.Session->Progress().SetShowAfter(0);
    }

    void TearDown() override {
        window_.PntPianoCart->SetDeviceRatioForTest(0);
        window_.Actions->SetFileChooser({});
        CommandWindowFixture::TearDown();
    }

    std::vector<QLineEdit*> Boxes() {
        return {window_.txtFunzione, window_.txtDecadi, window_.txtInitDec, window_.txtYlineare,
                window_.txtValidita};
    }

    std::string Context() const override { return Where(); }

    std::string Where() const {
        return "seed " + std::to_string(seed_) + ", action " + std::to_string(index_) + " (" +
               doing_ + "): ";
    }

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Runs a command as the user's click does; nothing may escape it.
    void Perform(const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& e) {
            ADD_FAILURE() << Where() << "an exception left the command: " << e.what();
        } catch (...) {
            ADD_FAILURE() << Where() << "an exception left the command";
        }
    }

    // A mouse click on the button, or its click() as the keyboard does it.
    void Press(QAbstractButton* button) {
        doing_ = "click " + button->objectName().toStdString();
        Perform([&] {
            if (Below(2) == 0) {
                button->click();
            } else {
                const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
                const QPoint at = radio ? QPoint(6, button->height() / 2) : button->rect().center();
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
            }
        });
    }

    // Typed key by key (control characters are then left out), pasted,
    // inserted at the cursor or set whole.
    void Type(QLineEdit* box, const QString& text) {
        const int way = Below(100);
        const char* how = "set whole";
        if (way < 20 && text.size() <= 40) {
            how = "keys";
            box->clear();
            for (const char32_t c : text.toUcs4())
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                    Qt::NoModifier);
        } else if (way < 35 && box->text().size() + text.size() <= 400000) {
            how = "insert";
            // Between two characters, as a click or an arrow key puts it,
            // never inside a surrogate pair.
            int at = Below(int(box->text().size()) + 1);
            if (at > 0 && box->text()[at - 1].isHighSurrogate())
                --at;
            box->setCursorPosition(at);
            box->insert(text);
        } else if (way < 50) {
            how = "paste";
            Paste(box, text);
        } else {
            box->setText(text);
        }
        doing_ = std::string(how) + " into " + box->objectName().toStdString() + ": " + Shown(text);
        typed_[box] = box->text();
    }

    Expected TypeAnything() {
        switch (Below(5)) {
        case 0: {
            const TypedText typed = texts_.ForFormula();
            Type(window_.txtFunzione, typed.text);
            formulaVerdict_ =
                window_.txtFunzione->text() == typed.text ? typed.accepted : std::nullopt;
            break;
        }
        case 1:
            Type(window_.txtDecadi, texts_.ForDecades());
            break;
        case 2:
            Type(window_.txtInitDec, texts_.ForFloat(separator_));
            break;
        case 3:
            Type(window_.txtYlineare, texts_.ForFloat(separator_));
            break;
        default:
            Type(window_.txtValidita, texts_.AnyText());
        }
        return {Outcome::None(), Drawing::Unchanged};
    }

    Expected CheckFormula() {
        const QString typed = typed_[window_.txtFunzione];
        Press(window_.btnInserisciF);
        model_.formulaText = EightBit(typed);
        model_.framedFormula = Framed(model_.formulaText);
        std::optional<bool> accepted = formulaVerdict_;
        if (SurelyRejected(typed)) {
            EXPECT_NE(accepted, std::optional<bool>(true))
                << Where() << "the generator's own fault";
            accepted = false;
        }
        if (accepted) {
            EXPECT_EQ(FormulaError, *accepted ? 0 : 1) << Where() << "the verdict";
        }
        EXPECT_LE(FormulaError, 1) << Where();
        model_.formulaError = FormulaError;
        typed_[window_.txtValidita] = FormulaError == 0 ? kAccepted : kRejected;
        return {Outcome::None(), Drawing::Unchanged};
    }

    // Each setting is stored once its own conversion succeeds; the first
    // that fails names its box's text.
    std::optional<QString> StoreSettings() {
        const QString decades = typed_[window_.txtDecadi];
        try {
            model_.decadeCount = platform::StrToInt(decades.toStdString());
        } catch (const platform::ConversionError&) {
            return "'" + decades + "' is not a valid integer value.";
        }
        for (const auto& [box, setting] : {std::pair{window_.txtInitDec, &Settings::startDecade},
                                           std::pair{window_.txtYlineare, &Settings::yFullScale}}) {
            const QString text = typed_[box];
            try {
                model_.*setting =
                    platform::StoreDouble(platform::StrToFloat(text.toStdString(), separator_));
            } catch (const platform::ConversionError&) {
                return "'" + text + "' is not a valid floating point value.";
            } catch (const platform::FloatingPointError& fault) {
                return FaultBox(fault);
            }
        }
        return std::nullopt;
    }

    Expected EnterSettings() {
        Press(window_.btnCoordinate);
        if (const std::optional<QString> box = StoreSettings())
            return {Outcome::Box(*box), Drawing::Unchanged};
        return {Outcome::Box(GridFault(model_)), Drawing::Field};
    }

    // After the grid: negative decades draw nothing; a zero starting decade
    // makes the first column 0 / 0; a zero full scale divides by zero once
    // the first sample, the starting decade itself, is evaluated. Anything
    // else depends on the formula's values.
    Outcome CurveOutcome() const {
        if (model_.decadeCount < 0)
            return Outcome::None();
        if (model_.startDecade == 0)
            return Outcome::Box(kInvalid);
        if (model_.yFullScale == 0) {
            std::uint8_t error = model_.formulaError;
            try {
                fcalcd::EvaluateFormula(error, model_.startDecade);
            } catch (const platform::FloatingPointError& fault) {
                return Outcome::Box(FaultBox(fault));
            }
            return Outcome::Box(kDivisionByZero);
        }
        return {{kDivisionByZero, kInvalid, kOverflow}, true};
    }

    bool DrawingWithinBudget() const {
        if (GridFault(model_) || model_.decadeCount <= 0 || model_.startDecade == 0 ||
            model_.yFullScale == 0)
            return true;  // it ends at the first sample at the latest
        return double(model_.decadeCount) * kSamplesPerDecade * model_.framedFormula.size() <=
               kDrawingBudget;
    }

    // Now and then something happens at a random moment of the drawing, or
    // after it when it is short: the drawing may then end with no box.
    Expected Draw() {
        const bool interrupted = Below(100) < 30 && ArmInterruption();
        Press(window_.BtnDisegna);
        Expected expected{CurveOutcome(), Drawing::Field};
        if (const std::optional<QString> fault = GridFault(model_))
            expected.outcome = Outcome::Box(*fault);
        AwaitInterruption();
        if (interrupted)
            doing_ += " with " + interruption_;
        if (interruptedDrawing_)
            expected.outcome.mayPass = true;
        return expected;
    }

    // What may come during a drawing, and has effects known whether it
    // comes during the drawing or after it.
    bool ArmInterruption() {
        const int kind = Below(7);
        const int after = Below(40);
        interruptionPending_ = true;
        interruptedDrawing_ = false;
        QTimer::singleShot(after, &window_, [this, kind, after] {
            interruptionPending_ = false;
            interruptedDrawing_ = window_.Drawing();
            interruptionsWhileDrawing_ += interruptedDrawing_ ? 1 : 0;
            const std::string when = ": after " + std::to_string(after) + " ms" +
                                     (interruptedDrawing_ ? ", drawing" : ", idle");
            switch (kind) {
            case 0:
                interruption_ = "Escape" + when;
                QTest::keyClick(window_.txtFunzione, Qt::Key_Escape);
                break;
            case 1:
                interruption_ = "Ferma" + when;
                if (window_.Session->Progress().btnFerma->isVisible())
                    QTest::mouseClick(window_.Session->Progress().btnFerma, Qt::LeftButton);
                break;
            case 2:
                interruption_ = "a new density" + when;
                SetRatio(ratio_ == 1 ? 2 : 1);
                break;
            case 3:
                interruption_ = "Ctrl+C" + when;
                QTest::keyClick(window_.PntPianoCart, Qt::Key_C, Qt::ControlModifier);
                break;
            case 4:
                interruption_ = "Ctrl+S, dismissed" + when;
                window_.Actions->SetFileChooser(
                    [](QWidget*, const QString&) { return std::optional<ChartFileChoice>(); });
                QTest::keyClick(window_.PntPianoCart, Qt::Key_S, Qt::ControlModifier);
                break;
            case 5:
                interruption_ = "a click on the chart" + when;
                QTest::mouseClick(window_.PntPianoCart, Qt::LeftButton, {},
                                  QPoint(Below(600), Below(400)));
                break;
            default:
                interruption_ = "an arrow key" + when;
                QTest::keyClick(window_.PntPianoCart, Below(2) ? Qt::Key_Left : Qt::Key_Right);
            }
        });
        return true;
    }

    // Handles the events until an armed interruption has come.
    void AwaitInterruption() {
        while (interruptionPending_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // The chart at another pixel density, in the model too.
    void SetRatio(qreal ratio) {
        window_.PntPianoCart->SetDeviceRatioForTest(ratio);
        ratio_ = ratio;
        model_.plotWidth = static_cast<std::int32_t>(600 * ratio);
        model_.plotHeight = static_cast<std::int32_t>(400 * ratio);
    }

    Expected ChangeDensity() {
        const qreal ratio = ratio_ == 1 ? 2 : 1;
        doing_ = "density " + std::to_string(int(ratio));
        Perform([&] { SetRatio(ratio); });
        return {Outcome::None(), Drawing::Redrawn};
    }

    Expected ChartInput() {
        const QPoint at(Below(600), Below(400));
        switch (Below(4)) {
        case 0:
            doing_ = "click the chart";
            QTest::mouseClick(window_.PntPianoCart, Qt::LeftButton, {}, at);
            break;
        case 1: {
            doing_ = "move over the chart";
            QMouseEvent move(QEvent::MouseMove, at, window_.PntPianoCart->mapToGlobal(at),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(window_.PntPianoCart, &move);
            break;
        }
        case 2: {
            doing_ = "leave the chart";
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(window_.PntPianoCart, &leave);
            break;
        }
        default: {
            const std::pair<Qt::Key, const char*> keys[] = {
                {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"},   {Qt::Key_Home, "Home"},
                {Qt::Key_End, "End"},   {Qt::Key_Escape, "Escape"},
            };
            const auto& [key, name] = keys[Below(5)];
            doing_ = std::string(name) + " on the chart";
            QTest::keyClick(window_.PntPianoCart, key);
        }
        }
        return {Outcome::None(), Drawing::Unchanged};
    }

    // Ctrl+C puts the image on the clipboard once something is drawn.
    Expected Copy() {
        doing_ = "Ctrl+C on the chart";
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window_.PntPianoCart, Qt::Key_C, Qt::ControlModifier);
        if (LastDrawing().kind != DrawingKind::None) {
            EXPECT_TRUE(QGuiApplication::clipboard()->image().convertToFormat(
                            QImage::Format_RGB32) == Image().convertToFormat(QImage::Format_RGB32))
                << Where() << "the clipboard holds another image";
        }
        return {Outcome::None(), Drawing::Unchanged};
    }

    // Ctrl+S, its dialog dismissed or answered with a file of any format:
    // the drawing made for it may fault at its own size.
    Expected Save() {
        const bool dismissed = Below(2) == 0;
        const ChartFormat format = ChartFormats()[Below(int(ChartFormats().size()))].format;
        const QString path = exports_.filePath(QStringLiteral("grafico.") + SuffixOf(format));
        doing_ = dismissed ? "Ctrl+S, dismissed" : "Ctrl+S into " + path.toStdString();
        window_.Actions->SetFileChooser([&](QWidget*, const QString&) {
            return dismissed ? std::optional<ChartFileChoice>()
                             : std::optional<ChartFileChoice>({path, format});
        });
        Perform([&] { QTest::keyClick(window_.PntPianoCart, Qt::Key_S, Qt::ControlModifier); });
        if (dismissed || LastDrawing().kind == DrawingKind::None)
            return {Outcome::None(), Drawing::Unchanged};
        return {{{kDivisionByZero, kInvalid, kOverflow}, true}, Drawing::Unchanged};
    }

    Expected DrawGrid(QPushButton* button) {
        Press(button);
        return {Outcome::Box(GridFault(model_)), Drawing::Field};
    }

    Expected ChooseTicks(QRadioButton* radio, std::int32_t ticks) {
        Press(radio);
        model_.yTickCount = ticks;
        return {Outcome::None(), Drawing::Unchanged};
    }

    Expected RandomAction() {
        for (;;) {
            const int roll = Below(100);
            if (roll < 40)
                return TypeAnything();
            if (roll < 51)
                return CheckFormula();
            if (roll < 62)
                return EnterSettings();
            if (roll < 73) {
                if (DrawingWithinBudget())
                    return Draw();
                continue;
            }
            if (roll < 79)
                return DrawGrid(window_.btnAssiLog);
            if (roll < 85)
                return DrawGrid(window_.BtnCancella);
            if (roll < 87)
                return ChooseTicks(window_.RbtnAsseY1, 10);
            if (roll < 89)
                return ChooseTicks(window_.RbtnAsseY2, 20);
            return NewPaths();
        }
    }

    // The chart's own input, copying, saving and the pixel density.
    Expected NewPaths() {
        const int roll = Below(100);
        if (roll < 45)
            return ChartInput();
        if (roll < 60)
            return Copy();
        if (roll < 75)
            return Save();
        if (roll < 90)
            return ChangeDensity();
        doing_ = "let the window repaint";
        QApplication::processEvents();
        return {Outcome::None(), Drawing::Unchanged};
    }

    void CheckOutcome(const Outcome& outcome) {
        const std::vector<QString> reports = TakeReports();
        std::string allowed;
        for (const QString& box : outcome.boxes)
            allowed += Shown(box) + " ";
        if (reports.empty()) {
            EXPECT_TRUE(outcome.mayPass) << Where() << "no error box, expected one of " << allowed;
            return;
        }
        EXPECT_EQ(reports.size(), 1u) << Where();
        EXPECT_TRUE(outcome.boxes.count(reports.front()))
            << Where() << "the error box said " << Shown(reports.front()) << ", expected "
            << (outcome.mayPass ? "none or " : "") << allowed;
        const QString& box = reports.front();
        ++boxes_[box.startsWith('\'') ? "'...' " + box.mid(box.lastIndexOf("' ") + 2) : box];
    }

    void CheckDrawing(Drawing drawing, const QImage& before) {
        EXPECT_EQ(Image().size(), QSize(model_.plotWidth, model_.plotHeight)) << Where();
        if (drawing == Drawing::Unchanged) {
            EXPECT_TRUE(Image() == before) << Where() << "the drawing changed";
            return;
        }
        if (drawing == Drawing::Redrawn)
            return;  // what it shows is checked against the record
        const platform::TColor frame = At(0, 0);
        EXPECT_TRUE(frame == platform::clBlack || frame == platform::clSkyBlue)
            << Where() << "no frame";
        EXPECT_NE(At(1, 1), face_) << Where() << "no field";
    }

    // With no drawing running, the image is the record drawn afresh, with
    // either pen a drawing leaves, and the readout reads the record where
    // it marks, or says where a stopped curve ends.
    void CheckAgreement() {
        ASSERT_FALSE(window_.Drawing()) << Where();
        const DrawingRecord& record = LastDrawing();
        if (record.kind != DrawingKind::None &&
            !(checkedImage_ == Image() && SameRecord(checkedRecord_, record))) {
            EXPECT_TRUE(RecordDrawnAfresh() == Image() ||
                        RecordDrawnAfresh(platform::clSkyBlue) == Image())
                << Where() << "the image is not its record drawn afresh";
            checkedImage_ = Image().copy();
            checkedRecord_ = record;
        }
        const ChartReadout& readout = *window_.Readout;
        const std::int32_t width = window_.PntPianoCart->Width();
        const std::int32_t height = window_.PntPianoCart->Height();
        QString reading = StopNotice(record);
        if (const std::optional<QPoint> point = readout.MarkedPoint())
            reading =
                readout.PinnedAbscissa()
                    ? ReadChartAt(record, width, height, readout.PinnedAbscissa(), point->y(),
                                  separator_)
                          .text
                    : ReadChart(record, width, height, point->x(), point->y(), separator_).text;
        EXPECT_EQ(window_.lblLettura->text(), reading) << Where() << "the readout";
    }

    void Step() {
        const QImage before = Image();
        const Expected expected = RandomAction();
        QCoreApplication::processEvents();  // a redraw the action left posted
        ++actions_[doing_.substr(0, doing_.find(':'))];
        CheckOutcome(expected.outcome);
        EXPECT_EQ(Differences(model_, Current()), "") << Where();
        for (QLineEdit* box : Boxes())
            EXPECT_TRUE(box->text() == typed_[box])
                << Where() << box->objectName().toStdString() << " holds " << Shown(box->text())
                << " instead of " << Shown(typed_[box]);
        CheckDrawing(expected.drawing, before);
        CheckAgreement();
    }

    std::uint64_t seed_ = 0;
    std::mt19937_64 random_;
    MonkeyTexts texts_{random_};
    char separator_ = ',';
    Settings model_;
    std::map<QLineEdit*, QString> typed_;  // what each box must hold
    std::optional<bool> formulaVerdict_;   // of the formula box's text, when known
    std::map<std::string, int> actions_;   // the actions run, by kind
    std::map<QString, int> boxes_;         // the error boxes seen
    platform::TColor face_ = 0;
    std::uint64_t index_ = 0;
    std::string doing_;
    qreal ratio_ = 1;
    QTemporaryDir exports_;
    bool interruptionPending_ = false;
    bool interruptedDrawing_ = false;  // the interruption came while it drew
    int interruptionsWhileDrawing_ = 0;
    std::string interruption_;
    QImage checkedImage_;  // the last image found to agree with its record
    DrawingRecord checkedRecord_;
};

TEST_P(MonkeyTest, RandomActionsLeaveTheProgramStandingAndItsSettingsAsTheCommandsSay) {
    ASSERT_EQ(Differences(model_, Current()), "") << Where() << "the settings at start-up";
    const std::uint64_t actions = FromEnvironment("VARNEK_MONKEY_ACTIONS", 3000);
    QElapsedTimer timer;
    timer.start();
    for (index_ = 0; index_ < actions && !HasFailure(); ++index_)
        Step();
    std::cout << "[ monkey ] seed " << seed_ << " (separator '" << separator_ << "'): " << index_
              << " actions in " << timer.elapsed() / 1000.0 << " s\n";
    for (const auto& [kind, count] : actions_)
        std::cout << "[ monkey ]   " << count << " x " << kind << "\n";
    for (const auto& [text, count] : boxes_)
        std::cout << "[ monkey ]   " << count << " x box " << Shown(text) << "\n";
    std::cout << "[ monkey ]   " << interruptionsWhileDrawing_
              << " interruptions came while a drawing ran\n";
    EXPECT_FALSE(boxes_.empty()) << Where()
                                 << "a run that never shows an error box tries too little";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(Seeds()),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
