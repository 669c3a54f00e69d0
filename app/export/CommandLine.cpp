#include "export/CommandLine.h"

#include <algorithm>

const std::vector<OptionSpec>& KnownOptions() {
    static const std::vector<OptionSpec> options = {
        {"--help"},          {"--version"},       {"--export", true}, {"--formula", true},
        {"--decades", true}, {"--start", true},   {"--yscale", true}, {"--ticks", true},
        {"--scale", true},
    };
    return options;
}

namespace {

CommandLine Misuse(std::string problem) {
    CommandLine line;
    line.action = StartAction::Misuse;
    line.problem = std::move(problem);
    return line;
}

const OptionSpec* Find(const std::vector<OptionSpec>& options, std::string_view name) {
    const auto known = std::find_if(options.begin(), options.end(),
                                    [&](const OptionSpec& o) { return o.name == name; });
    return known == options.end() ? nullptr : &*known;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::vector<OptionSpec>& options) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::size_t equals = argument.find('=');
        const std::string_view name = std::string_view(argument).substr(0, equals);
        const OptionSpec* option = argument.starts_with("--") ? Find(options, name) : nullptr;
        if (!option)
            return Misuse("argomento sconosciuto \"" + argument + "\"");
        if (line.values.contains(name))
            return Misuse("l'opzione " + std::string(name) + " è data due volte");
        std::string value;
        if (equals != std::string::npos) {
            if (!option->takesValue)
                return Misuse("l'opzione " + std::string(name) + " non vuole un valore");
            value = argument.substr(equals + 1);
        } else if (option->takesValue) {
            if (i + 1 == arguments.size())
                return Misuse("manca il valore dell'opzione " + std::string(name));
            value = arguments[++i];
        }
        line.values.emplace(name, std::move(value));
    }
    if (line.values.contains("--help"))
        line.action = StartAction::ShowHelp;
    else if (line.values.contains("--version"))
        line.action = StartAction::ShowVersion;
    else if (line.values.contains("--export"))
        line.action = StartAction::Export;
    return line;
}

std::string UsageText() {
    return "Uso: varnek [--help] [--version] [--export FILE [--formula TESTO] [--decades N] "
           "[--start S] [--yscale Y] [--ticks 10|20] [--scale 1|2|4]]. Senza argomenti apre la "
           "finestra per disegnare Y=f(x) su ascisse logaritmiche; --help mostra questo testo e "
           "--version la versione del programma. Con --export disegna il grafico nel FILE senza "
           "aprire la finestra, nel formato della sua estensione (.png, .svg, .pdf): la griglia "
           "di N decadi (2) a partire da S (0,1) con Y fondo scala (0) e 10 o 20 tacche (10), e "
           "con --formula la curva, che vuole anche --yscale; --scale moltiplica i 600 x 400 "
           "pixel di un PNG. I numeri accettano il punto o la virgola.\n";
}

std::string VersionText() { return "Varnek " VARNEK_VERSION "\n"; }
