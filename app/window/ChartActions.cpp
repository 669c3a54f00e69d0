/*
 * Turns the chart on screen into a clipboard image or a file. Two actions, shared by the window's
 * shortcuts and the chart's context menu, lead to the copy and to the save; the save asks a
 * replaceable chooser for path and format, makes the bytes, then writes them. Both take the curves
 * from the session's record and the pixels from the chart, so the two must show the same drawing
 * when an action fires.
 */
#include "window/ChartActions.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

#include "export/ChartFile.h"
#include "export/ChartFormats.h"
#include "export/ExportLegend.h"
#include "widgets/ErrorBox.h"
#include "widgets/PaintBox.h"
#include "window/DrawingSession.h"
#include "window/WindowTexts.h"

namespace {

// The format of a filter the dialog lists; the first for any other.
ChartFormat FormatOfFilter(const QString& filter) {
    for (const ChartFormatEntry& entry : ChartFormats())
        if (filter == DialogFilter(entry))
            return entry.format;
    return ChartFormats().front().format;
}

// A name with none of the charts' extensions gets the selected type's
// before the dialog takes it, so that replacing a file is asked about under
// the name written.
class ChartFileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

  protected:
    // With the PNG type selected, "curva" becomes "curva.png", and "curva.v2" becomes
    // "curva.v2.png", since ".v2" is no chart extension. A folder's name is left alone, so that
    // accepting it still opens the folder. The base class must come last: it is what asks about
    // replacing, and it has to see the final name.
    void accept() override {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty() && !FormatOfFileName(chosen.first()) &&
            !QFileInfo(chosen.first()).isDir())
            selectFile(chosen.first() + '.' + SuffixOf(FormatOfFilter(selectedNameFilter())));
        QFileDialog::accept();
    }
};

// The save dialog: the name keeps the chosen type's extension, one is added
// when the name has none of ours, a name's own extension decides the format,
// and replacing a file is asked about first.
std::optional<ChartFileChoice> AskForFile(QWidget* parent, const QString& folder) {
    ChartFileDialog dialog(parent, QString::fromUtf8(kSaveDialogCaption));
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // the same behaviour on every desktop
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const ChartFormatEntry& entry : ChartFormats())
        filters << DialogFilter(entry);
    dialog.setNameFilters(filters);
    dialog.setDirectory(folder);
    dialog.selectFile(QString::fromUtf8(kDefaultChartFile));
    // Choosing another type swaps only an extension that is a chart's: "a.b.png" keeps "a.b" and
    // changes the rest, as completeBaseName cuts at the last dot. A name without one is left for
    // accept() to complete.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            const QString suffix = SuffixOf(FormatOfFilter(filter));
            const QStringList chosen = dialog.selectedFiles();
            if (!chosen.isEmpty() && FormatOfFileName(chosen.first()))
                dialog.selectFile(QFileInfo(chosen.first()).completeBaseName() + '.' + suffix);
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().first();
    return ChartFileChoice{path,
                           FormatForFileName(path, FormatOfFilter(dialog.selectedNameFilter()))};
}

// The action is added to the window because a shortcut works only through a widget that holds its
// action; the context menu exists only while it is open. It starts disabled and waits for
// SetAvailable.
QAction* MakeAction(QWidget* window, const char* text, QKeySequence keys) {
    auto* action = new QAction(QString::fromUtf8(text), window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false);
    window->addAction(action);
    return action;
}

}  // namespace

ChartActions::ChartActions(QWidget* window, platform::TPaintBox* chart, DrawingSession& session)
    : QObject(window),
      chart_(chart),
      session_(session),
      copy_(MakeAction(window, kCopyChart, QKeySequence::Copy)),
      save_(MakeAction(window, kSaveChart, QKeySequence::Save)),
      chooser_(AskForFile),
      folder_(QDir::homePath()) {
    connect(copy_, &QAction::triggered, this, &ChartActions::CopyChart);
    connect(save_, &QAction::triggered, this, &ChartActions::SaveChart);
    chart_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chart_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Built anew at each request, so commands added through AddToMenu at any time appear. The
        // menu does not own the actions and leaves them alive when it is destroyed.
        QMenu menu(chart_);
        menu.addAction(copy_);
        menu.addAction(save_);
        if (!more_.isEmpty()) {
            menu.addSeparator();
            menu.addActions(more_);
        }
        menu.exec(chart_->mapToGlobal(at));
    });
}

void ChartActions::AddToMenu(QAction* action) { more_ << action; }

void ChartActions::SetAvailable(bool available) {
    copy_->setEnabled(available);
    save_->setEnabled(available);
}

void ChartActions::SetFileChooser(FileChooser chooser) {
    // An empty chooser brings the dialog back; calling an empty std::function would throw.
    chooser_ = chooser ? std::move(chooser) : FileChooser(AskForFile);
}

void ChartActions::CopyChart() {
    QGuiApplication::clipboard()->setImage(WithLegend(chart_->Image(), session_.Record()));
}

void ChartActions::SaveChart() {
    const std::optional<ChartFileChoice> choice = chooser_(chart_->window(), folder_);
    if (!choice)
        return;
    // Remembered before anything is made or written, so the next save starts in this folder even
    // if this one is stopped or fails.
    folder_ = QFileInfo(choice->path).absolutePath();
    ChartBytes chart;
    // PNG is made at once, without pacing. The other formats go through RunApart, which can be
    // stopped; a false result returns before the write and shows no message.
    if (choice->format == ChartFormat::Png) {
        chart = MakeChart(ChartFormat::Png, session_.Record(), &chart_->Image());
    } else if (!session_.RunApart([&](const CurvePacing& pacing) {
                   chart = MakeChart(choice->format, session_.Record(), &chart_->Image(), pacing);
               })) {
        return;
    }
    // The fault is looked at first: bytes left by a chart that failed midway never reach the file.
    const QString failure = chart.fault ? QString::fromStdString(*chart.fault)
                                        : WriteChartFile(choice->path, chart.bytes);
    if (!failure.isEmpty())
        platform::ShowErrorBox(failure.toStdString());
}
