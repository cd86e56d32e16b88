// sentara params [--set KEY=VALUE]... [--png FILE]
//
// Builds the settings form as the module does, applies the settings in the
// order given (each as the therapist's input would reach its control) and
// prints the parameter-list text the results of a training would carry.
#include "cli_util.h"
#include "command.h"
#include "gui_app.h"
#include "settings/panel_assignment.h"
#include "settings/panel_settings_link.h"
#include "settings/sentara_panel_form.h"
#include "toolkit/panel.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace sentara::cli {

namespace {

struct Assignment {
    std::string key;
    std::string value;
};

// Removes every "--set KEY=VALUE" and "--set=KEY=VALUE" from `args`, in
// the order given (TakeOption keeps only the last of a repeated option).
std::vector<std::string> TakeEvery(std::vector<std::string>& args, std::string_view option)
{
    const std::string withValue = std::string(option) + "=";
    std::vector<std::string> values;
    for (std::size_t i = 0; i < args.size();) {
        if (args[i] == option) {
            if (i + 1 >= args.size())
                throw UsageError("option " + std::string(option) + " needs a value");
            values.push_back(args[i + 1]);
            args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i + 2));
        } else if (args[i].starts_with(withValue)) {
            values.push_back(args[i].substr(withValue.size()));
            args.erase(args.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    return values;
}

Assignment SplitAssignment(const std::string& text)
{
    const auto equals = text.find('=');
    if (equals == std::string::npos || equals == 0)
        throw UsageError("--set needs KEY=VALUE, not '" + text + "'");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

void SavePicture(const TSentaraPanelForm& form, const std::string& path)
{
    const QImage picture = form.Panel_Sentara->Widget()->grab().toImage();
    QByteArray png;
    QBuffer buffer(&png);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        throw CliError("cannot make the picture " + path);
    // Whole or not at all, like every file the tool writes.
    WriteFile(path, std::span(reinterpret_cast<const std::uint8_t*>(png.constData()), std::size_t(png.size())));
}

int Run(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    std::vector<Assignment> assignments;
    for (const std::string& set : TakeEvery(args, "--set"))
        assignments.push_back(SplitAssignment(set));
    const auto png = TakeOption(args, "--png");
    ExpectPositional(args, 0);

    EnsureGuiApplication();
    const auto form = MakeOffscreenSettingsForm();
    for (const Assignment& assignment : assignments)
        if (const auto error = ApplyPanelSetting(*form, assignment.key, assignment.value))
            throw CliError(*error);
    if (png)
        SavePicture(*form, *png);
    WriteStdout(Utf8(PanelSettingsLink(*form).ParamsText()) + "\n");
    return 0;
}

const RegisterCommand registration{{
    "params",
    "print the settings panel's parameter list (the Props text), after --set KEY=VALUE changes",
    "params [--set KEY=VALUE]... [--png FILE]",
    &Run,
}};

} // namespace

} // namespace sentara::cli
