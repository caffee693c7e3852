#include "qt/fonts.h"

#include <QFontDatabase>

namespace cg::qt {

namespace {

// The first of `families` installed here, or none. The database names a family that several
// foundries make "Name [foundry]", and the bare name reaches the same face.
QString firstInstalled(const QStringList& families) {
    static const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        for (const QString& name : installed)
            if (name == family || (name.startsWith(family) &&
                                   QStringView(name).sliced(family.size()).startsWith(u" [")))
                return family;
    return {};
}

} // namespace

const QStringList& lookAlikes(Face face) {
    static const QStringList sansSerif{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",
                                       "Nimbus Sans", "DejaVu Sans"},
        arial{"Arial", "Liberation Sans", "Nimbus Sans", "DejaVu Sans"},
        times{"Times New Roman", "Liberation Serif", "Nimbus Roman", "DejaVu Serif"};
    switch (face) {
    case Face::Arial:
        return arial;
    case Face::TimesNewRoman:
        return times;
    case Face::SansSerif:
        break;
    }
    return sansSerif;
}

// Given families it cannot find, Qt asks fontconfig for substitutes of each, and given several
// it gathers the fallbacks of every size it loads, work the start-up would pay for each text.
// Only when none is installed is the whole list handed over, for Qt's own substitutes.
QFont windowFont(Face face, double points, bool bold) {
    QFont f;
    if (const QString family = firstInstalled(lookAlikes(face)); !family.isEmpty())
        f.setFamily(family);
    else
        f.setFamilies(lookAlikes(face));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace cg::qt
