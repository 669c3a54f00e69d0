#include "export/ProjectFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <utility>
#include <vector>

#include "chart/FormulaBytes.h"
#include "export/ChartFile.h"
#include "export/DoubleText.h"
#include "export/ExportTexts.h"
#include "export/SettingsNumber.h"
#include "fcalcd.h"

namespace {

constexpr int kVersion = 1;
constexpr QLatin1StringView kHeaderStart("Varnek progetto ");
constexpr QLatin1StringView kEndLine("fine");
constexpr QLatin1StringView kKeySeparator(": ");
constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// The keys, in the order the writer writes them. Each stands once, but for
// a curve's, once per curve in drawing order; all but the pin are required.
enum class Key { Curve, Decades, StartDecade, YFullScale, Ticks, PinnedX };

// A key and its name in the file.
struct KeyName {
    Key key;
    const char* name;
};

constexpr KeyName kKeys[] = {
    {Key::Curve, "curva"},
    {Key::Decades, "decadi"},
    {Key::StartDecade, "decade iniziale"},
    {Key::YFullScale, "fondo scala Y"},
    {Key::Ticks, "tacche"},
    {Key::PinnedX, "segno bloccato"},
};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QString NameOf(Key key) {
    for (const KeyName& known : kKeys)
        if (known.key == key)
            return Text(known.name);
    return {};
}

// A text from the file as a message quotes it: its start alone when long.
QString Quoted(const QString& text) {
    constexpr qsizetype kShown = 24;
    return text.size() <= kShown ? text : text.left(kShown - 1) + QStringLiteral("…");
}

bool Converts(const std::function<void()>& conversion) {
    try {
        conversion();
        return true;
    } catch (const platform::ConversionError&) {
        return false;
    }
}

// What is wrong with a key's value, as a message says it; empty when nothing
// is. Numbers are taken as the settings boxes take them, with a point or a
// comma; what the drawing then makes of them is the drawing's affair.
QString ValueProblem(Key key, const QString& value) {
    const QString name = NameOf(key);
    switch (key) {
    case Key::Curve: {
        const std::string formula = FormulaBytes(value);
        const std::size_t refused = fcalcd::FormulaErrorPosition(formula);
        if (refused == std::string::npos)
            return {};
        return Text(kProjectFormulaRefused)
            .arg(QString::number(refused + 1),
                 QString::fromStdString(fcalcd::FormulaErrorReason(formula)));
    }
    case Key::Decades:
        if (Converts([&] { platform::StrToInt(value.toStdString()); }))
            return {};
        return Text(kNotAWholeNumber).arg(name, Quoted(value));
    case Key::StartDecade:
    case Key::YFullScale:
        if (Converts([&] { ReadSettingsNumber(value.toStdString()); }))
            return {};
        return Text(kNotANumber).arg(name, Quoted(value));
    case Key::Ticks:
        if (value == QLatin1StringView("10") || value == QLatin1StringView("20"))
            return {};
        return Text(kNotATickChoice).arg(name, Quoted(value));
    case Key::PinnedX:
        if (DoubleOfText(value.toStdString()))
            return {};
        return Text(kNotAPinnedX).arg(name, Quoted(value));
    }
    return {};
}

// Puts a value that ValueProblem passed into the project.
void Store(Key key, const QString& value, Project& project) {
    switch (key) {
    case Key::Curve:
        project.formulas.append(value);
        return;
    case Key::Decades:
        project.decades = value;
        return;
    case Key::StartDecade:
        project.startDecade = value;
        return;
    case Key::YFullScale:
        project.yFullScale = value;
        return;
    case Key::Ticks:
        project.ticks = value.toInt();
        return;
    case Key::PinnedX:
        project.pinnedX = DoubleOfText(value.toStdString());
        return;
    }
}

// The key-value pairs of a project, in the order they are written.
std::vector<std::pair<Key, QString>> Entries(const Project& project) {
    std::vector<std::pair<Key, QString>> entries;
    for (const QString& formula : project.formulas)
        entries.emplace_back(Key::Curve, formula);
    entries.emplace_back(Key::Decades, project.decades);
    entries.emplace_back(Key::StartDecade, project.startDecade);
    entries.emplace_back(Key::YFullScale, project.yFullScale);
    entries.emplace_back(Key::Ticks, QString::number(project.ticks));
    if (project.pinnedX)
        entries.emplace_back(Key::PinnedX, QString::fromStdString(DoubleText(*project.pinnedX)));
    return entries;
}

QString Header() { return kHeaderStart + QString::number(kVersion); }

// What is wrong at a line of the file, and where.
struct LineProblem {
    qsizetype line = 0;
    QString what;
};

// The reading of a file's text, line by line.
class ProjectParse {
  public:
    // The problem with the text, if any; the project read otherwise.
    std::optional<LineProblem> Run(QByteArrayView text);
    Project& Result() { return project_; }

  private:
    std::optional<LineProblem> Line(const QString& line);
    std::optional<LineProblem> KeyValue(const QString& line);
    std::optional<LineProblem> At(QString what) const {
        return LineProblem{line_, std::move(what)};
    }

    Project project_;
    qsizetype line_ = 0;
    qsizetype endLine_ = 0;                        // the line "fine", once read
    std::vector<std::pair<Key, qsizetype>> seen_;  // each key read, with its first line
};

std::optional<LineProblem> ProjectParse::Run(QByteArrayView text) {
    if (text.startsWith(kByteOrderMark))
        text = text.sliced(kByteOrderMark.size());
    qsizetype start = 0;
    while (start < text.size()) {
        ++line_;
        const qsizetype end = text.indexOf('\n', start);
        QByteArrayView bytes = text.sliced(start, (end < 0 ? text.size() : end) - start);
        start = end < 0 ? text.size() : end + 1;
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (bytes.contains('\0'))
            return At(Text(kNulByte));
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder.decode(bytes);
        if (decoder.hasError())
            return At(Text(kNotUtf8));
        if (end < 0)
            return At(Text(kCutMidLine));
        if (std::optional<LineProblem> problem = Line(line))
            return problem;
    }
    if (endLine_ == 0)
        return At(Text(kNoEndLine).arg(kEndLine));
    for (const KeyName& known : kKeys) {
        const bool found = std::any_of(seen_.begin(), seen_.end(),
                                       [&](const auto& key) { return key.first == known.key; });
        if (!found && known.key != Key::PinnedX)
            return LineProblem{endLine_, Text(kMissingKey).arg(Text(known.name))};
    }
    return std::nullopt;
}

std::optional<LineProblem> ProjectParse::Line(const QString& line) {
    if (line_ == 1) {
        if (line == Header())
            return std::nullopt;
        if (line.startsWith(kHeaderStart))
            return At(
                Text(kOtherVersion)
                    .arg(Quoted(line.sliced(kHeaderStart.size())), QString::number(kVersion)));
        return At(Text(kNotAProject).arg(Header()));
    }
    if (endLine_ != 0)
        return At(Text(kTextAfterEnd).arg(kEndLine));
    if (line == kEndLine) {
        endLine_ = line_;
        return std::nullopt;
    }
    return KeyValue(line);
}

std::optional<LineProblem> ProjectParse::KeyValue(const QString& line) {
    const qsizetype separator = line.indexOf(kKeySeparator);
    if (separator < 0)
        return At(Text(kNoKeyValue));
    const QString name = line.left(separator);
    const QString value = line.sliced(separator + kKeySeparator.size());
    const auto known = std::find_if(std::begin(kKeys), std::end(kKeys),
                                    [&](const KeyName& k) { return name == Text(k.name); });
    if (known == std::end(kKeys))
        return At(Text(kUnknownKey).arg(Quoted(name)));
    if (known->key == Key::Curve) {
        if (project_.formulas.size() == kMaxProjectCurves)
            return At(Text(kTooManyCurves)
                          .arg(QString::number(kMaxProjectCurves + 1),
                               QString::number(kMaxProjectCurves)));
    } else {
        const auto earlier = std::find_if(seen_.begin(), seen_.end(),
                                          [&](const auto& key) { return key.first == known->key; });
        if (earlier != seen_.end())
            return At(Text(kRepeatedKey).arg(name, QString::number(earlier->second)));
    }
    if (QString problem = ValueProblem(known->key, value); !problem.isEmpty())
        return At(std::move(problem));
    seen_.emplace_back(known->key, line_);
    Store(known->key, value, project_);
    return std::nullopt;
}

ProjectReading Refused(const QString& path, const QString& reason) {
    return {std::nullopt, Text(kProjectUnreadable).arg(QFileInfo(path).fileName(), reason)};
}

// Why a file could not be read, in the user's words where they are common.
QString ReadFailure(int error, const QFile& file) {
    return error == EACCES || error == EPERM ? Text(kPermissionDenied) : file.errorString();
}

// What keeps a project from being written, in the words the reader would use.
QString ProjectProblem(const Project& project) {
    if (project.formulas.isEmpty() || project.formulas.size() > kMaxProjectCurves)
        return Text(kCurveCount)
            .arg(QString::number(kMaxProjectCurves), QString::number(project.formulas.size()));
    for (const auto& [key, value] : Entries(project))
        if (QString problem = ValueProblem(key, value); !problem.isEmpty())
            return problem;
    return {};
}

}  // namespace

ProjectReading ReadProjectFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return Refused(path, Text(kNoSuchFile));
    if (!info.isFile())
        return Refused(path, Text(kNotAFile));
    // The size is asked first, and no more than the limit is read: a file
    // that grows meanwhile is refused too.
    if (info.size() > kMaxProjectFileBytes)
        return Refused(path, Text(kProjectTooLarge));
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return Refused(path, ReadFailure(errno, file));
    errno = 0;
    const QByteArray bytes = file.read(kMaxProjectFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Refused(path, ReadFailure(errno, file));
    if (bytes.size() > kMaxProjectFileBytes)
        return Refused(path, Text(kProjectTooLarge));
    if (bytes.isEmpty())
        return Refused(path, Text(kProjectEmpty));

    ProjectParse parse;
    if (const std::optional<LineProblem> problem = parse.Run(bytes))
        return {std::nullopt,
                Text(kProjectWrongAtLine)
                    .arg(info.fileName(), QString::number(problem->line), problem->what)};
    return {std::move(parse.Result()), {}};
}

QByteArray ProjectText(const Project& project) {
    QString text = Header() + u'\n';
    for (const auto& [key, value] : Entries(project))
        text += NameOf(key) + kKeySeparator + value + u'\n';
    text += kEndLine + u'\n';
    return text.toUtf8();
}

QString WriteProjectFile(const QString& path, const Project& project) {
    if (const QString problem = ProjectProblem(project); !problem.isEmpty())
        return Text(kSaveFailed).arg(QFileInfo(path).fileName(), problem);
    const QByteArray text = ProjectText(project);
    return WriteChartFile(path, [&](QIODevice& file) { return file.write(text) == text.size(); });
}
