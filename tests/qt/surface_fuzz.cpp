// Random use of the whole menu table with scripted answers, drawn on the real Qt surface at the
// device pixel ratios of today's screens, 1, 1,25, 1,5, 2 and 3 (the sequence of seed N at the
// ratio N mod 5 picks), where dotted, dashed and dense lines cost what they cost on a
// high-density screen: every command must also end within two seconds.
//   surface_fuzz --seed N [--seconds S] [--sequences K]
#include "qt/surface.h"
#include "support/random_use.h"

#include <QGuiApplication>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using cg::test::ScriptedWindow;

// The scripted window, its drawing also painted on a surface the size of the main window's.
class SurfaceWindow : public ScriptedWindow {
public:
    explicit SurfaceWindow(qreal devicePixelRatio)
        : surface_(QSize(792, 501), devicePixelRatio, Qt::white, Qt::black) {}

    void line(float x1, float y1, float x2, float y2, std::optional<cg::Colour> colour) override {
        ScriptedWindow::line(x1, y1, x2, y2, colour);
        surface_.line(x1, y1, x2, y2, colour);
    }
    void polyline(std::span<const cg::TwipPoint> points,
                  std::optional<cg::Colour> colour) override {
        ScriptedWindow::polyline(points, colour);
        surface_.polyline(points, colour);
    }
    void setLineWidth(int pixels) override {
        ScriptedWindow::setLineWidth(pixels);
        surface_.setLineWidth(pixels);
    }
    void setLineStyle(cg::LineStyle style) override {
        ScriptedWindow::setLineStyle(style);
        surface_.setLineStyle(style);
    }
    void clear() override {
        ScriptedWindow::clear();
        surface_.clear();
    }

private:
    cg::qt::Surface surface_;
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    cg::test::Playground where;
    where.window = [](std::uint64_t seed) {
        static constexpr std::array<qreal, 5> ratios{1, 1.25, 1.5, 2, 3};
        return std::make_unique<SurfaceWindow>(ratios[seed % ratios.size()]);
    };
    where.bounds.time = std::chrono::milliseconds(2000);
    return cg::test::randomUseMain(argc, argv, "surface_fuzz", where);
}
