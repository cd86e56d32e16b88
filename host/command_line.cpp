/*
 * Turns the argument list into a CommandLine in one pass from left to right. Each argument is
 * first split into name and value, then matched against the known options, whose branches share
 * the small checks takeValue, noValue and once. The first error ends the parse and leaves the
 * fields read so far filled in, so `error` has to be looked at before the rest. Combinations of
 * options are judged after the loop, when all of them are known.
 */
#include "command_line.h"

#include "database_location.h"

namespace sentara::host {

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The three options that take a value accept it as the next
        // argument or after "=".
        QString name = argument;
        QString value;
        bool hasValue = false;
        // Only the first "=" splits: "--demo=a=b" gives the name "--demo" and the value "a=b".
        // Arguments with a single dash are never split, so "-h=1" ends as an unknown argument.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (argument.startsWith(QLatin1String("--")) && equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
            hasValue = true;
        }
        // Shares `i` with the loop: taking the next argument as the value also moves past it, so
        // it is not parsed as an option. An empty value is refused in both forms, because empty
        // fields in CommandLine mean "not given".
        const auto takeValue = [&](const char* what) -> bool {
            if (!hasValue) {
                if (i + 1 >= arguments.size()) {
                    line.error = QStringLiteral("%1 needs %2").arg(name, QLatin1String(what));
                    return false;
                }
                value = arguments[++i];
            }
            if (value.isEmpty()) {
                line.error = QStringLiteral("%1 needs %2, not an empty text").arg(name, QLatin1String(what));
                return false;
            }
            return true;
        };

        // A switch that is given a value ("--quick=no") would be read as on
        // whatever the value says, so it is refused.
        const auto noValue = [&]() -> bool {
            if (hasValue)
                line.error = QStringLiteral("%1 takes no value").arg(name);
            return !hasValue;
        };
        // A second --db or --demo would silently win over the first.
        const auto once = [&](const QString& current) -> bool {
            if (!current.isEmpty())
                line.error = QStringLiteral("%1 given twice").arg(name);
            return current.isEmpty();
        };

        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            if (!noValue())
                return line;
            // Parsing goes on after --help, so a wrong argument later in the list still sets the
            // error.
            line.help = true;
        } else if (name == QLatin1String("--modules")) {
            if (!takeValue("a folder"))
                return line;
            // Repeated --modules options add up, in the order given.
            line.moduleFolders.append(value);
        } else if (name == QLatin1String("--db")) {
            // The repeat check comes first, so a second --db is reported as such even when its
            // value is missing.
            if (!once(line.databasePath) || !takeValue("a database file or a postgresql:// address"))
                return line;
            // Parsed only as a check, with Parse putting its message into line.error; what is kept
            // is the text as given.
            DatabaseLocation location;
            if (!DatabaseLocation::Parse(value, location, line.error))
                return line;
            line.databasePath = value;
        } else if (name == QLatin1String("--demo")) {
            if (!once(line.demoFolder) || !takeValue("an output folder"))
                return line;
            line.demoFolder = value;
        } else if (name == QLatin1String("--quick")) {
            if (!noValue())
                return line;
            line.quick = true;
        } else {
            // Quotes the whole argument, including any "=value" part, rather than the split name.
            line.error = QStringLiteral("unknown argument \"%1\" (see --help)").arg(argument);
            return line;
        }
    }
    // Checked after the loop so that --quick may stand before --demo. With --help the combination
    // is let through.
    if (line.quick && !line.demo() && !line.help)
        line.error = QStringLiteral("--quick only applies to --demo");
    return line;
}

// Written by hand, apart from the branches in ParseCommandLine; a new option has to be added in
// both places.
QString UsageText()
{
    return QStringLiteral(
        "Usage: orvalis-host [--modules DIR]... [--db DATABASE]\n"
        "       orvalis-host --demo OUTDIR [--quick] [--modules DIR]... [--db DATABASE]\n"
        "\n"
        "Opens the speech-therapy exercise modules (liborv_*.so) found beside the\n"
        "program, or in the folders given with --modules, keeps a list of patients\n"
        "and stores every training in a database.\n"
        "\n"
        "  --modules DIR  look for modules in DIR instead of the program's folder\n"
        "                 (may be given more than once)\n"
        "  --db DATABASE  the training database: an SQLite file (default:\n"
        "                 trainings.sqlite in the user's data folder), or a\n"
        "                 PostgreSQL server as postgresql://USER@HOST[:PORT]/DB\n"
        "                 (the password from ~/.pgpass or PGPASSFILE)\n"
        "  --demo OUTDIR  run one scripted training of the first module without a\n"
        "                 display: writes a PNG of every screen, results.json and\n"
        "                 trainings.sqlite into OUTDIR (the training goes into the\n"
        "                 --db database instead when one is given), then exits\n"
        "  --quick        in the demo, leave out the answer that waits for the\n"
        "                 60-second reaction time to run out\n"
        "  -h, --help     show this text\n");
}

} // namespace sentara::host
