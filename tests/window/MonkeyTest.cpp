// Thousands of random actions on the real window: any text typed or pasted
// into any box, the buttons and radio buttons clicked in any order, every
// error box answered at once. After each action the program must still
// stand, no exception may have left the command, the error box must have
// shown one of the program's five messages (or nothing), and the settings,
// the boxes' texts and the drawing must be what that action alone makes of
// them. "Esci", which ends the run, is left to the window's own test.
//
// Every failure names the seed and the action. VARNEK_MONKEY_SEED=<seed>
// replays one run; VARNEK_MONKEY_ACTIONS=<count> sets its length.

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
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
#include "platform/FloatFault.h"
#include "platform/StrToNum.h"
#include "platform/XMath.h"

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
};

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

    Expected Draw() {
        Press(window_.BtnDisegna);
        if (const std::optional<QString> fault = GridFault(model_))
            return {Outcome::Box(*fault), Drawing::Field};
        return {CurveOutcome(), Drawing::Field};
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
            if (roll < 45)
                return TypeAnything();
            if (roll < 57)
                return CheckFormula();
            if (roll < 69)
                return EnterSettings();
            if (roll < 81) {
                if (DrawingWithinBudget())
                    return Draw();
                continue;
            }
            if (roll < 87)
                return DrawGrid(window_.btnAssiLog);
            if (roll < 93)
                return DrawGrid(window_.BtnCancella);
            if (roll < 96)
                return ChooseTicks(window_.RbtnAsseY1, 10);
            if (roll < 99)
                return ChooseTicks(window_.RbtnAsseY2, 20);
            doing_ = "let the window repaint";
            QApplication::processEvents();
            return {Outcome::None(), Drawing::Unchanged};
        }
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
        if (drawing == Drawing::Unchanged) {
            EXPECT_TRUE(Image() == before) << Where() << "the drawing changed";
            return;
        }
        const platform::TColor frame = At(0, 0);
        EXPECT_TRUE(frame == platform::clBlack || frame == platform::clSkyBlue)
            << Where() << "no frame";
        EXPECT_NE(At(1, 1), face_) << Where() << "no field";
    }

    void Step() {
        const QImage before = Image();
        const Expected expected = RandomAction();
        ++actions_[doing_.substr(0, doing_.find(':'))];
        CheckOutcome(expected.outcome);
        EXPECT_EQ(Differences(model_, Current()), "") << Where();
        for (QLineEdit* box : Boxes())
            EXPECT_TRUE(box->text() == typed_[box])
                << Where() << box->objectName().toStdString() << " holds " << Shown(box->text())
                << " instead of " << Shown(typed_[box]);
        CheckDrawing(expected.drawing, before);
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
    EXPECT_FALSE(boxes_.empty()) << Where()
                                 << "a run that never shows an error box tries too little";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(Seeds()),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
