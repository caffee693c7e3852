// The fonts the windows were laid out for, or the nearest look-alikes installed here.
#pragma once

#include <QFont>
#include <QStringList>

namespace cg::qt {

enum class Face { SansSerif, Arial, TimesNewRoman };

// The face first, then its look-alikes, the most alike first.
const QStringList& lookAlikes(Face face);

// A font of the first of the face's look-alikes installed here, that family alone.
QFont windowFont(Face face, double points, bool bold);

// The buttons' and the table's, the start screen's captions', the help text's.
inline QFont sansSerif() {
    return windowFont(Face::SansSerif, 8.25, false);
}
inline QFont arial(double points) {
    return windowFont(Face::Arial, points, true);
}
inline QFont timesNewRoman(double points) {
    return windowFont(Face::TimesNewRoman, points, true);
}

} // namespace cg::qt
