/*
 * Builds the main window's fixed-pixel layout from three tables, one each for labels, buttons and
 * line edits. BuildDesign gives the form its font and palette, then walks the tables; each row
 * names, by pointer to member, the field of DesignedControls that receives the new widget.
 * Geometry and font are set before a text is measured, because CondenseToFit works from the room
 * and font the widget has by then. The tab order is chained last, once the widgets in it exist.
 * The form owns the widgets as their parent, and DesignedControls merely points at them.
 */
#include "window/FormDesign.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QSvgRenderer>
#include <iterator>
#include <limits>

#include "chart/DesignFont.h"
#include "widgets/PaintBox.h"
#include "window/ButtonKeys.h"

namespace {

const char* const kCaption = "Qor - Funzione Y=f(x) su coordinate X logaritmiche ";

// The design's colours, as red, green, blue.
constexpr QRgb clYellow = qRgb(255, 255, 0);
constexpr QRgb clAqua = qRgb(0, 255, 255);
constexpr QRgb clMoneyGreen = qRgb(192, 220, 192);
constexpr QRgb clSilver = qRgb(192, 192, 192);
constexpr QRgb clRed = qRgb(255, 0, 0);
constexpr QRgb clBlue = qRgb(0, 0, 255);
constexpr QRgb clMaroon = qRgb(128, 0, 0);

// Sizes are in pixels, not points, so that the text keeps its proportion to the pixel geometries
// below whatever the screen's resolution.
constexpr int kDefaultPixelSize = kDesignFontPixelSize;

// A control's font: the window's, with the design's size and style.
struct Look {
    int pixelSize = kDefaultPixelSize;
    bool bold = false;
    bool italic = false;
};

// What a label paints behind its text: nothing (the window shows through),
// the window's face colour, or a colour of its own.
struct Background {
    // With None, the default, MakeLabel leaves the automatic fill off. Face turns it on and keeps
    // the inherited Window colour, and the colour field counts for Colour alone.
    enum Kind { None, Face, Colour } kind = None;
    QRgb colour = 0;
};
constexpr Background kFace{Background::Face};
constexpr Background Paint(QRgb colour) { return {Background::Colour, colour}; }

// One row of kLabels. The geometry is x, y, width and height within the form. Nothing ties the
// member to the name string, so a renamed control needs both changed.
struct LabelDesign {
    QLabel* DesignedControls::*member;
    const char* name;
    QRect geometry;
    const char* text;
    Look look = {};
    // Zero can serve as the marker because qRgb sets the alpha to 255: even black, 0xff000000,
    // differs from it.
    QRgb textColour = 0;  // 0: the window's text colour
    Background background = {};
};

struct ButtonDesign {
    QPushButton* DesignedControls::*member;
    const char* name;
    QRect geometry;
    const char* caption;
    bool bold = false;  // the buttons differ in nothing else of their look
};

// One row of kEdits. The background has no value for "none": MakeEdit applies it as it stands, so
// a row has to give one.
struct EditDesign {
    QLineEdit* DesignedControls::*member;
    const char* name;
    QRect geometry;
    QRgb background;
    Look look = {};
};

using F = DesignedControls;
// Fields not named here keep the defaults of Look, so kBold is still of the design's regular size.
constexpr Look kBold{.bold = true};
constexpr Look kBoldItalic{.bold = true, .italic = true};
constexpr Look kBig{.pixelSize = 13, .bold = true};
constexpr Look kBigItalic{.pixelSize = 13, .bold = true, .italic = true};

// Trailing fields may be left out, but they are positional: a row that wants a background with the
// window's own text colour must still write the 0 before it, as lblScriviFn does. A label added to
// DesignedControls needs a row here, or BuildDesign leaves its pointer unset.
const LabelDesign kLabels[] = {
    {&F::lblTesto,
     "lblTesto",
     {232, 8, 439, 24},
     "Diagramma Logaritmico di una funzione Y=F(x)",
     {.pixelSize = 19, .bold = true},
     clRed},
    {&F::lblScriviFn,
     "lblScriviFn",
     {144, 56, 239, 13},
     "Scrivi la funzione F(x) nella finestra gialla:",
     kBold,
     0,
     Paint(clSilver)},
    {&F::lblValidita, "lblValidita", {576, 56, 82, 13}, "Validità di F(x)", kBold},
    {&F::lblFunzione, "lblFunzione", {16, 72, 116, 16}, "Funzione: Y= --->", kBig, clBlue, kFace},
    {&F::lblAsseX, "lblAsseX", {8, 136, 60, 13}, "Asse  X: Log"},
    {&F::lblDecadi, "lblDecadi", {8, 152, 95, 13}, "Numero Decadi: --->"},
    {&F::lblInizioDec, "lblInizioDec", {8, 192, 128, 13}, "Decade iniziale (es.0,2) --->"},
    {&F::lblAsseY, "lblAsseY", {8, 304, 53, 13}, "Asse Y: Lin"},
    {&F::lblAvviso1,
     "lblAvviso1",
     {16, 504, 439, 13},
     "Eseguire le operazioni in sequenza cliccando sui tasti dall'alto verso il basso.",
     kBold,
     clRed,
     Paint(clSilver)},
    {&F::lblAvviso2,
     "lblAvviso2",
     {16, 528, 350, 16},
     "Porre molta attenzione alla scrittura della formula:",
     kBigItalic,
     clRed,
     Paint(clYellow)},
    {&F::lblAvviso3,
     "lblAvviso3",
     {16, 544, 421, 13},
     "la somma algebrica delle PARENTESI aperte e chiuse deve essere ZERO,",
     kBold},
    {&F::lblAvviso4,
     "lblAvviso4",
     {16, 560, 401, 13},
     "i decimali nella scrittura della FUNZIONE sono separati dal PUNTO \".\"",
     kBold},
    {&F::lblAvviso5,
     "lblAvviso5",
     {16, 576, 442, 13},
     "I decimali nella scrittura delle COORDINATE sono separati dalIa VIRGOLA \";\"",
     kBold},
    {&F::lblautore,
     "lblautore",
     {16, 608, 216, 13},
     "© 2026 gli autori di Varnek",
     {.italic = true},
     clBlue,
     Paint(clMoneyGreen)},
    {&F::lblFun01,
     "lblFun01",
     {760, 72, 284, 16},
     "Programma di sviluppo di funzioni Y=f(x)",
     kBigItalic,
     clMaroon},
    {&F::lblFun02, "lblFun02", {760, 88, 171, 16}, "su ascisse logaritmiche", kBigItalic, clMaroon},
    {&F::lblFun03,
     "lblFun03",
     {760, 128, 273, 13},
     "I segni delle quattro operazioni sono: + , - , * , /",
     kBold,
     clBlue},
    {&F::lblFun04,
     "lblFun04",
     {760, 152, 232, 13},
     "Oltre alle comuni espressioni algebriche",
     kBoldItalic,
     clBlue},
    {&F::lblFun05,
     "lblFun05",
     {760, 168, 226, 13},
     "sono implementate le seguenti funzioni",
     kBoldItalic,
     clBlue},
    {&F::lblFun06, "lblFun06", {760, 184, 139, 13}, "o combinazioni di esse:", kBoldItalic, clBlue},
    {&F::lblFun07,
     "lblFun07",
     {760, 208, 262, 13},
     "sin(x); cos(x); tan(x);  sinh(x); cosh(x); tanh(x);",
     kBold,
     clBlue},
    {&F::lblFun08,
     "lblFun08",
     {760, 224, 175, 13},
     "arcsin(x); arccos(x); arctan(x); ",
     kBold,
     clBlue},
    {&F::lblFun09,
     "lblFun09",
     {760, 240, 192, 13},
     "arcsinh(x); arccosh(x); arctanh(x);",
     kBold,
     clBlue},
    {&F::lblFun10,
     "lblFun10",
     {760, 256, 163, 13},
     "sqr(x); sqrt(x); exp(x); abs(x);",
     kBold,
     clBlue},
    {&F::lblFun11, "lblFun11", {760, 272, 128, 13}, "ln(x); log(x); logdue(x);", kBold, clBlue},
    {&F::lblFun12,
     "lblFun12",
     {760, 288, 216, 13},
     "nonché la forma (x)^(x) che racchiude",
     kBold,
     clBlue},
    {&F::lblFun13, "lblFun13", {760, 304, 118, 13}, "tutti gli esponenziali.", kBold, clBlue},
    {&F::lblFun20, "lblFun20", {760, 328, 203, 13}, "Poiché l'asse Y è lineare, per avere", kBold},
    {&F::lblFun21, "lblFun21", {760, 344, 188, 13}, "un diagramma in dB è necessario", kBold},
    {&F::lblFun22, "lblFun22", {760, 360, 193, 13}, "moltiplicare la funzione per 20*log", kBold},
    {&F::lblFun14, "lblFun14", {760, 408, 195, 13}, "Il Programma è adatto alla visualizzazione"},
    {&F::lblFun15, "lblFun15", {760, 424, 160, 13}, "del modulo dei diagrammi di Bode,"},
    {&F::lblFun16, "lblFun16", {760, 440, 188, 13}, "dell'andamento delle curve di risonanza,"},
    {&F::lblFun17, "lblFun17", {760, 456, 151, 13}, "della risposta dei filtri in generale"},
    {&F::lblFun18, "lblFun18", {760, 472, 150, 13}, "e di qualsiasi funzione continua "},
    {&F::lblFun19, "lblFun19", {760, 488, 80, 13}, "tra zero e infinito."},
    {&F::lblLettura, "lblLettura", {472, 504, 272, 29}, ""},
};

// The captions are condensed to the widths given here, so a longer caption gets narrower letters,
// not a wider button.
const ButtonDesign kButtons[] = {
    {&F::btnAssiLog, "btnAssiLog", {8, 40, 97, 25}, "Disegna Assi Log"},
    {&F::btnInserisciF, "btnInserisciF", {8, 96, 99, 33}, "Inserisci F(x)", true},
    {&F::btnCoordinate, "btnCoordinate", {8, 352, 97, 33}, "Inserisci  X, Y", true},
    {&F::BtnDisegna, "BtnDisegna", {8, 400, 97, 33}, "Disegna", true},
    {&F::BtnCancella, "BtnCancella", {8, 440, 97, 25}, "Cancella"},
    {&F::BtnEsci, "BtnEsci", {8, 472, 97, 25}, "Esci", true},
};

// These rows carry no text: the boxes start empty.
const EditDesign kEdits[] = {
    {&F::txtFunzione, "txtFunzione", {144, 72, 600, 24}, clYellow, kBig},
    {&F::txtValidita, "txtValidita", {664, 48, 73, 21}, clAqua, kBold},
    {&F::txtDecadi, "txtDecadi", {8, 168, 73, 21}, clMoneyGreen},
    {&F::txtInitDec, "txtInitDec", {8, 208, 73, 21}, clMoneyGreen},
    {&F::txtYlineare, "txtYlineare", {8, 320, 73, 21}, clMoneyGreen},
};

// Starts from the font the widget already has, so the family inherited from the form survives and
// only size, weight and slant change. It has to run before CondenseToFit, whose measure depends on
// all of them.
void ApplyLook(QWidget* widget, const Look& look) {
    QFont font = widget->font();
    font.setPixelSize(look.pixelSize);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    widget->setFont(font);
}

// A font other than the design's may set a text wider than the room the
// design gives it; such a text is condensed just enough to fit, so that
// nothing is clipped and the layout stays as designed.
void CondenseToFit(QWidget* widget, const QString& text, int room) {
    QFont font = widget->font();
    // An empty text is 0 pixels wide and returns at once, as for lblLettura. A room of zero or
    // less also leaves the font alone, since no stretch could make the text fit.
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width <= room || room <= 0)
        return;
    // A first estimate in percent, rounded down: a text 260 pixels wide in a room of 239 gives
    // 23900 / 260 = 91.
    int stretch = 100 * room / width;
    font.setStretch(stretch);
    // Glyph widths need not shrink in exact proportion, so the text is measured again and narrowed
    // a percent at a time. The loop stops at 1 because a stretch of 0 means "any" to QFont, not a
    // narrower letter.
    while (stretch > 1 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setStretch(--stretch);
    widget->setFont(font);
}

// The room a line edit gives its text: its contents less the two pixels it
// keeps clear on either side of the text.
int TextRoom(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    const QStyle* style = edit->style();
    // initFrom fills in the general state of the widget but not the frame's width, which a style
    // may need to work out the contents.
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    // For example, a style that takes 1 pixel on each side leaves 71 of the 73 pixels of
    // txtValidita, and so 67 for its text.
    return style->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 2 * 2;
}

// The room a push button gives its caption.
int CaptionRoom(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle* style = button->style();
    // The margin is taken off twice, once for each side of the caption. The button must have its
    // geometry already, since initFrom copies its current rectangle.
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width() -
           2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
}

// Changes one role in a copy of the palette and puts the copy back, so earlier changes last:
// lblAvviso2 gets its red text first and keeps it when the yellow background follows.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const LabelDesign& design) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(design.name));
    label->setGeometry(design.geometry);
    // Plain text keeps QLabel from guessing at markup, so that characters such as those of "--->"
    // are shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(QString::fromUtf8(design.text));
    ApplyLook(label, design.look);
    // The measure is of the text given here; a text set later is not condensed again.
    CondenseToFit(label, label->text(), design.geometry.width());
    if (design.textColour != 0)
        SetColour(label, QPalette::WindowText, QColor(design.textColour));
    // A label does not fill its background by itself, so a Window colour without the automatic
    // fill would not show.
    if (design.background.kind != Background::None) {
        label->setAutoFillBackground(true);
        if (design.background.kind == Background::Colour)
            SetColour(label, QPalette::Window, QColor(design.background.colour));
    }
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const EditDesign& design) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(design.name));
    edit->setGeometry(design.geometry);
    // QLineEdit would otherwise stop at 32767 characters.
    edit->setMaxLength(std::numeric_limits<int>::max());  // no limit of our own
    ApplyLook(edit, design.look);
    // Base is the role a line edit paints behind its text, where a label uses Window.
    SetColour(edit, QPalette::Base, QColor(design.background));
    return edit;
}

// The group is the parent, which makes the geometry relative to its corner and, as radio buttons
// under one parent exclude each other, lets one at most be checked.
QRadioButton* MakeRadio(QGroupBox* group, const char* name, const QRect& geometry,
                        const char* caption) {
    auto* radio = new QRadioButton(QString::fromUtf8(caption), group);
    radio->setObjectName(QLatin1String(name));
    radio->setGeometry(geometry);
    radio->setFont(group->font());  // the group's style sheet stops the font passing down
    return radio;
}

// The icon: a semi-log grid with a curve, drawn at the sizes window systems ask for.
QIcon WindowIcon() {
    QSvgRenderer renderer(QStringLiteral(":/VarnekIcon.svg"));
    QIcon icon;
    // Each size is rendered afresh from the vector drawing instead of being scaled from another
    // pixmap, which would blur the small ones.
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        // A new pixmap's contents are undefined, so it is cleared before the drawing goes over it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        // Painting has to be finished before the icon takes its copy of the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The group box of the Y ticks with its two radio buttons.
void MakeTickChoice(QWidget& parent, DesignedControls& form) {
    form.grpAsseY = new QGroupBox(QStringLiteral("Tacche su AsseY"), &parent);
    form.grpAsseY->setObjectName(QStringLiteral("grpAsseY"));
    form.grpAsseY->setGeometry(8, 232, 113, 65);
    // The title sits in the top edge of the frame, so that the buttons placed
    // 16 pixels down stand clear inside it.
    form.grpAsseY->setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px;"
                       " background-color: palette(window); }"));
    // Rows at 16 and 40, each 17 high, end at 33 and 57, within the group's height of 65. Neither
    // button is checked here.
    form.RbtnAsseY1 = MakeRadio(form.grpAsseY, "RbtnAsseY1", {8, 16, 113, 17}, "10 tacche");
    form.RbtnAsseY2 = MakeRadio(form.grpAsseY, "RbtnAsseY2", {8, 40, 113, 17}, "20 tacche");
}

void SetTabOrder(const DesignedControls& form) {
    QWidget* const tabOrder[] = {
        form.BtnEsci,    form.BtnDisegna,  form.BtnCancella, form.txtDecadi,   form.btnCoordinate,
        form.txtInitDec, form.txtYlineare, form.txtFunzione, form.txtValidita, form.btnInserisciF,
        form.btnAssiLog, form.RbtnAsseY1,  form.RbtnAsseY2};
    // Each call puts the second widget right after the first, so the pairs must be taken from the
    // front: 13 widgets make 12 calls, and a pair out of turn would break the chain.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

}  // namespace

// Also used for buttons outside the tables, so these get the same font and key handling as the
// designed ones.
QPushButton* MakePushButton(QWidget* parent, const char* name, const QRect& geometry,
                            const char* caption, bool bold) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    ApplyLook(button, bold ? kBold : Look{});
    // Must follow setGeometry and ApplyLook: the room comes from the button's size and the text's
    // width from its font.
    CondenseToFit(button, button->text(), CaptionRoom(button));
    PressOnEnter(button);
    return button;
}

// Meant to run once for a form: a second call would add another set of widgets over the first and
// redirect the pointers to it.
void BuildDesign(QWidget& form, DesignedControls& controls) {
    form.setWindowTitle(QString::fromUtf8(kCaption));
    form.setWindowIcon(WindowIcon());
    // Set before any child is made, because the children take their family from it and their texts
    // are measured in it at once.
    form.setFont(DesignFont());
    // The children inherit this too, so a label with Background::Face fills itself with the same
    // colour as the form.
    SetColour(&form, QPalette::Window, form.palette().color(QPalette::Button));
    form.setAutoFillBackground(true);

    // The chart begins at y 96, where txtFunzione ends (72 + 24), and shares its left edge and its
    // width of 600.
    controls.PntPianoCart = new platform::TPaintBox(&form);
    controls.PntPianoCart->setObjectName(QStringLiteral("PntPianoCart"));
    controls.PntPianoCart->setGeometry(144, 96, 600, 400);

    for (const LabelDesign& design : kLabels)
        controls.*design.member = MakeLabel(&form, design);
    for (const EditDesign& design : kEdits)
        controls.*design.member = MakeEdit(&form, design);
    for (const ButtonDesign& design : kButtons)
        controls.*design.member =
            MakePushButton(&form, design.name, design.geometry, design.caption, design.bold);
    // The box starts empty, so it is fitted for the two verdicts it will show. The second pass
    // measures the font as the first left it: with the stretch at 80 and the second verdict 60
    // pixels wide in a room of 57, the estimate is 95, and the loop in CondenseToFit steps down
    // from there until that verdict fits as well.
    for (const char* verdict : {kFormulaAccepted, kFormulaRejected})
        CondenseToFit(controls.txtValidita, QString::fromUtf8(verdict),
                      TextRoom(controls.txtValidita));

    MakeTickChoice(form, controls);
    // Reads the pointers filled in above, the radio buttons included, so it cannot move further
    // up.
    SetTabOrder(controls);
}
