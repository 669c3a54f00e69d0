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
#include "widgets/ErrorBox.h"
#include "widgets/PaintBox.h"
#include "window/WindowTexts.h"

namespace {

// The format of a filter the dialog lists; the first for any other.
ChartFormat FormatOfFilter(const QString& filter) {
    for (const ChartFormatEntry& entry : ChartFormats())
        if (filter == DialogFilter(entry))
            return entry.format;
    return ChartFormats().front().format;
}

// The save dialog: the name keeps the chosen type's extension, one is added
// when the name has none, and replacing a file is asked about first.
std::optional<ChartFileChoice> AskForFile(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent, QString::fromUtf8(kSaveDialogCaption));
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // the same behaviour on every desktop
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const ChartFormatEntry& entry : ChartFormats())
        filters << DialogFilter(entry);
    dialog.setNameFilters(filters);
    dialog.setDirectory(folder);
    dialog.setDefaultSuffix(SuffixOf(ChartFormat::Png));
    dialog.selectFile(QString::fromUtf8(kDefaultChartFile));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            const QString suffix = SuffixOf(FormatOfFilter(filter));
            dialog.setDefaultSuffix(suffix);
            const QStringList chosen = dialog.selectedFiles();
            if (!chosen.isEmpty() && FormatOfFileName(chosen.first()))
                dialog.selectFile(QFileInfo(chosen.first()).completeBaseName() + '.' + suffix);
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ChartFileChoice{dialog.selectedFiles().first(),
                           FormatOfFilter(dialog.selectedNameFilter())};
}

QAction* MakeAction(QWidget* window, const char* text, QKeySequence keys) {
    auto* action = new QAction(QString::fromUtf8(text), window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false);
    window->addAction(action);
    return action;
}

}  // namespace

ChartActions::ChartActions(QWidget* window, platform::TPaintBox* chart,
                           const DrawingRecord& drawing)
    : QObject(window),
      chart_(chart),
      drawing_(drawing),
      copy_(MakeAction(window, kCopyChart, QKeySequence::Copy)),
      save_(MakeAction(window, kSaveChart, QKeySequence::Save)),
      chooser_(AskForFile),
      folder_(QDir::homePath()) {
    connect(copy_, &QAction::triggered, this, &ChartActions::CopyChart);
    connect(save_, &QAction::triggered, this, &ChartActions::SaveChart);
    chart_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chart_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(chart_);
        menu.addActions(MenuActions());
        menu.exec(chart_->mapToGlobal(at));
    });
}

void ChartActions::Offer(QAction* action) { offered_.append(action); }

QList<QAction*> ChartActions::MenuActions() const {
    return QList<QAction*>{copy_, save_} + offered_;
}

void ChartActions::SetAvailable(bool available) {
    copy_->setEnabled(available);
    save_->setEnabled(available);
}

void ChartActions::SetFileChooser(FileChooser chooser) {
    chooser_ = chooser ? std::move(chooser) : FileChooser(AskForFile);
}

void ChartActions::CopyChart() { QGuiApplication::clipboard()->setImage(chart_->Image()); }

void ChartActions::SaveChart() {
    const std::optional<ChartFileChoice> choice = chooser_(chart_->window(), folder_);
    if (!choice)
        return;
    folder_ = QFileInfo(choice->path).absolutePath();
    const QImage& retained = chart_->Image();
    const QString failure = WriteChartFile(choice->path, [&](QIODevice& device) {
        return WriteChart(device, choice->format, retained, drawing_);
    });
    if (!failure.isEmpty())
        platform::ShowErrorBox(failure.toStdString());
}
