#include "cli/command_line.h"

#include <QFileInfo>

#include <array>
#include <optional>
#include <string_view>

namespace daytab {

namespace {

// The options QGuiApplication and QApplication take for themselves (with one
// dash or two), and whether the next argument is their value.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr std::array kQtOptions{
    QtOption{"platform", true},   QtOption{"platformpluginpath", true}, QtOption{"platformtheme", true},
    QtOption{"plugin", true},     QtOption{"qwindowgeometry", true},    QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true}, QtOption{"session", true},          QtOption{"display", true},
    QtOption{"geometry", true},   QtOption{"name", true},               QtOption{"title", true},
    QtOption{"style", true},      QtOption{"stylesheet", true},         QtOption{"qmljsdebugger", true},
    QtOption{"reverse", false},   QtOption{"widgetcount", false},       QtOption{"nograb", false},
    QtOption{"dograb", false},    QtOption{"sync", false},
};

// The Qt option `argument` names ("-style=fusion" carries its value), or
// nothing when it names none.
const QtOption* QtOptionOf(std::string_view argument)
{
    if (!argument.starts_with('-'))
        return nullptr;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::string_view name = argument.substr(0, argument.find('='));
    for (const QtOption& option : kQtOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

QString LocalText(std::string_view argument)
{
    return QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size()));
}

bool IsCalendarFile(std::string_view argument)
{
    const QString path = LocalText(argument);
    return !argument.starts_with('-') && path.endsWith(QLatin1StringView(".ics"), Qt::CaseInsensitive) &&
           QFileInfo(path).isFile() && QFileInfo(path).isReadable();
}

} // namespace

ProgramStart ReadProgramStart(int argc, const char* const* argv)
{
    constexpr std::string_view kSettings = "--settings", kSettingsIs = "--settings=";
    std::vector<std::string_view> others;
    std::optional<std::string_view> settings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (const QtOption* option = QtOptionOf(argument)) {
            if (option->takesValue && argument.find('=') == std::string_view::npos)
                ++i;
            continue;
        }
        // --settings FILE once, with a name: the command line says what is
        // wrong with any other.
        if (!settings && argument == kSettings && i + 1 < argc && *argv[i + 1] != '\0') {
            settings = argv[++i];
            continue;
        }
        if (!settings && argument.starts_with(kSettingsIs) && argument.size() > kSettingsIs.size()) {
            settings = argument.substr(kSettingsIs.size());
            continue;
        }
        others.push_back(argument);
    }
    ProgramStart start{true, {}, settings ? LocalText(*settings) : QString()};
    if (others.size() == 1 && IsCalendarFile(others.front()))
        start.calendarFile = LocalText(others.front());
    else if (!others.empty())
        return {};
    return start;
}

} // namespace daytab
