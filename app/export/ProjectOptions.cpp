/*
 * Turns a project file into option values and merges them into the command line's own map, so what
 * follows need not know where a value came from. The file is read whole first: a refused one
 * returns its message before the line is touched.
 */
#include "export/ProjectOptions.h"

#include <QString>
#include <vector>

#include "export/ProjectFile.h"

namespace {

std::string Local(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace

std::optional<std::string> TakeProjectOptions(CommandLine& line) {
    if (line.project.empty())
        return std::nullopt;
    const ProjectReading reading = ReadProjectFile(QString::fromLocal8Bit(line.project));
    if (!reading.project)
        return reading.problem.toLocal8Bit().toStdString();
    const Project& project = *reading.project;
    std::vector<std::string> formulas;
    for (const QString& formula : project.formulas)
        formulas.push_back(Local(formula));
    const std::pair<const char*, std::vector<std::string>> options[] = {
        {"--formula", formulas},
        {"--decades", {Local(project.decades)}},
        {"--start", {Local(project.startDecade)}},
        {"--yscale", {Local(project.yFullScale)}},
        {"--ticks", {std::to_string(project.ticks)}},
    };
    // try_emplace leaves an option that is already there: with --ticks 20 typed and 10 in the
    // file, 20 stays.
    for (const auto& [option, values] : options)
        line.values.try_emplace(option, values);
    return std::nullopt;
}
