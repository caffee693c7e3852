/*
 * Sets up what surrounds the windows of a Qt program: its name and version, Qt's own texts in
 * Italian, its icon, its style and its command line. The icon work is put off through engines
 * wrapped in a QIcon, so that drawing or measuring is what first reaches the SVG or the style. The
 * program's icon tries ready pixels first and falls back on the launcher's icon. Translations need
 * the application object to exist at the first call, and the style change needs a QApplication.
 */
#include "qt/application.h"

#include "qt/kept_pixels.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <optional>

namespace cg::qt {

// The cast gives null both before any application exists and for one without a GUI; the name and
// version are set in either case, the desktop file name only for a GUI application.
void describeApplication() {
    QCoreApplication::setApplicationName("Conigrafo");
    QCoreApplication::setApplicationVersion(programVersion);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setDesktopFileName(programId);
}

// The static keeps the first call's outcome, failure included: called before the application
// exists, it answers false for the rest of the run.
bool loadQtTranslations() {
    static const bool loaded = [] {
        auto* app = QCoreApplication::instance();
        if (!app) return false;
        // Owned by the application, and read for as long as it runs.
        auto* qt = new QTranslator(app);
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // Qt tries the full locale first and then shorter names, so "qtbase_it_IT" can fall back
        // to "qtbase_it".
        if (!qt->load(QLocale(QLocale::Italian, QLocale::Italy), "qtbase", "_", folder)) {
            delete qt;
            return false;
        }
        QCoreApplication::installTranslator(qt);
        return true;
    }();
    return loaded;
}

const QIcon& launcherIcon() {
    // Read only when first drawn.
    static const QIcon icon(QStringLiteral(":/icons/%1.svg").arg(programId));
    return icon;
}

namespace {

// The SVG's pixels as kept at the sizes every window hands the desktop; the SVG itself, its
// icon engine and its parser, only for any other size or mode.
class ProgramIconEngine final : public QIconEngine {
public:
    // The engine has no state of its own, so a fresh one equals a copy.
    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        launcherIcon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return launcherIcon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The cache key holds the width alone, enough because the height equals it and mode and
        // state are fixed: 48x48 gives "programIcon-48", while 48x32 goes to the launcher's icon.
        if (mode == QIcon::Normal && state == QIcon::Off && size.width() == size.height()) {
            // Every window asks for the same sizes: each is made a pixmap once.
            const QString key = QStringLiteral("programIcon-%1").arg(size.width());
            QPixmap kept;
            if (QPixmapCache::find(key, &kept)) return kept;
            const QImage pixels = keptPixels("icon", size, QImage::Format_ARGB32_Premultiplied);
            // A null image is not cached; the request falls through to the launcher's icon.
            if (!pixels.isNull()) {
                kept = QPixmap::fromImage(pixels);
                QPixmapCache::insert(key, kept);
                return kept;
            }
        }
        // The ratio 1.0 takes the size as it stands; without it Qt would enlarge it by the
        // screen's ratio.
        return launcherIcon().pixmap(size, 1.0, mode, state);
    }
};

// A standard icon of a style, asked of the style only when something needs its pixels or sizes.
class DeferredStyleIcon final : public QIconEngine {
public:
    DeferredStyleIcon(QStyle* style, QStyle::StandardPixmap which)
        : style_(style)
        , which_(which) {}

    QIconEngine* clone() const override { return new DeferredStyleIcon(*this); }
    QString key() const override { return QStringLiteral("DeferredStyleIcon"); }
    // As the style's own engines paint: the pixmap at the device's resolution, filling the
    // rectangle. The icon's own paint would align it within that rectangle once more.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        // On a device of ratio 2, a 16x16 rectangle gets a pixmap of up to 32x32 pixels, drawn
        // into the same 16x16.
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, icon().pixmap(rect.size(), ratio, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The size arrives in device pixels, but QIcon multiplies by the ratio itself: 32x32 at
        // scale 2 is asked as 16x16 at ratio 2.
        return icon().pixmap(scale > 0 ? size / scale : size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }

private:
    // Asks the style once and keeps the answer. If the style is gone by then, an empty icon is
    // kept instead.
    const QIcon& icon() {
        if (!icon_) icon_ = style_ ? style_->standardIcon(which_) : QIcon();
        return *icon_;
    }

    // Not owned: it turns null when the style is deleted, which an icon may outlive.
    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    // Unset means not yet asked, which differs from a style that answered with an empty icon.
    std::optional<QIcon> icon_;
};

class DeferredExtensionIcons final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // The deferred icon gets the base style, not this proxy, which would answer it with another
    // deferred icon without end. The QIcon owns its engine.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Without an option the icon depends on nothing the button could change meanwhile.
        if (!option && (which == SP_ToolBarHorizontalExtensionButton ||
                        which == SP_ToolBarVerticalExtensionButton))
            return QIcon(new DeferredStyleIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void deferExtensionIcons() {
    // Already wrapped: a second call must not replace the style again. Below, a name the factory
    // doesn't know gives null and leaves the style as it is.
    if (dynamic_cast<DeferredExtensionIcons*>(QApplication::style())) return;
    // A base of its own: the application deletes the style it replaces.
    if (QStyle* base = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new DeferredExtensionIcons(base));
}

const QIcon& programIcon() {
    static const QIcon icon(new ProgramIconEngine);
    return icon;
}

void addOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        "Plane analytic geometry for the classroom, with an Italian user interface.\n"
        "Needs a graphical desktop (or Xvfb); the options of the Qt toolkit are accepted too.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({exportOption,
                      "Opens the lesson without showing a window, exports its drawing to <file> "
                      "(.pdf, .svg or .png, as File > Esporta disegno... does) and exits.",
                      "file"});
    // When the option is absent its value reads "1". The parser takes any text here, so the range
    // is only described.
    parser.addOption({scaleOption,
                      "Pixels of a PNG export to each pixel of the drawing: 1, 2 or 4.", "scale",
                      "1"});
    // This only documents the argument in the help; the parser doesn't enforce how many are given.
    parser.addPositionalArgument("lesson", "A lesson file (.conigrafo) to open.",
                                 "[FILE.conigrafo]");
}

// Declares the toolkit's options so that the parser doesn't reject them as unknown; nothing here
// acts on them.
void addToolkitOptions(QCommandLineParser& parser) {
    // Single-dash words, as the toolkit writes them: "-platform offscreen", not "-p -l ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // QGuiApplication's, QApplication's and the X11 plugin's; -qmljsdebugger takes "=value".
    static const char* const withValue[] = {"platform",
                                            "platformpluginpath",
                                            "platformtheme",
                                            "plugin",
                                            "qwindowgeometry",
                                            "geometry",
                                            "qwindowtitle",
                                            "title",
                                            "qwindowicon",
                                            "icon",
                                            "session",
                                            "display",
                                            "name",
                                            "visual",
                                            "style",
                                            "stylesheet",
                                            "qmljsdebugger"};
    static const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        // Naming a value makes the parser consume the next word: in "-platform offscreen",
        // "offscreen" would otherwise count as the lesson file.
        QCommandLineOption option(name, {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        // Without a value name the next word stays free: in "-reverse a.conigrafo" the file is
        // still the positional argument.
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace cg::qt
