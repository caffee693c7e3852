// What the desktop knows the program by: its name, version, desktop entry and icon; and the
// few options of its command line.
#pragma once

#include <QCommandLineParser>
#include <QIcon>

namespace cg::qt {

// Names the running application after its desktop entry, so that a Wayland compositor
// matches the windows with the launcher.
void describeApplication();

// Qt's own texts in Italian (the file dialogs, the context menus of text fields, the standard
// buttons, the print dialogs), from Qt's translations installed beside it; once, however
// often called. False when they are not installed: Qt then speaks English.
bool loadQtTranslations();

// The program's icon, the same as the launcher's; every window carries it.
const QIcon& programIcon();
// The launcher's SVG itself, drawn at every size it is asked for, as the program's icon would be
// without its kept pixels.
const QIcon& launcherIcon();

// The application's style, the same, except that the icons of the extension buttons toolbars
// and menu bars build hidden (the arrow to entries out of sight) are read from their files when
// first drawn: reading them probes every image plugin installed, milliseconds that the main
// window's first show would otherwise wait. Once, before the first window.
void deferExtensionIcons();

// The options' names, as main() reads them.
inline constexpr char exportOption[] = "export";
inline constexpr char scaleOption[] = "scale";

// --help and --version, which print and exit; --export and --scale; a lesson file to open.
void addOptions(QCommandLineParser& parser);

// The options the toolkit takes for itself (-platform, -style, -display...), hidden from the
// help, so that a parser reading the whole command line before the toolkit starts knows them
// from the unknown ones.
void addToolkitOptions(QCommandLineParser& parser);

} // namespace cg::qt
